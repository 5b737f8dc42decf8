#include "engine/render/draw_list.h"

namespace keyhole::engine {

float DrawList::DistanceTo(const Bounds& bounds) const {
    // The nearest point orders big things well; the middle parts those that hold the eye or touch each other.
    constexpr float kMiddleWeight = 0.2f;
    return glm::mix(glm::distance(view.position, glm::clamp(view.position, bounds.min, bounds.max)),
                    glm::distance(view.position, bounds.Center()), kMiddleWeight);
}

void DrawList::AddCustom(Vec3 position, std::function<void(const View&)> draw) {
    custom.push_back({glm::distance(view.position, position), std::move(draw)});
}

}  // namespace keyhole::engine
