/*
 * Tests, clamps and converts points in screen pixels, and brings world points there through the
 * main camera.
 */
#include "ui/arrows/screen_space.h"

#include "engine/platform/input.h"
#include "engine/render/cameras/camera.h"

namespace keyhole::ui {

bool IsOnScreen(Vec3 position) {
    const Vec2 size = engine::ScreenSize();
    return position.x >= 0 && position.x <= size.x && position.y >= 0 && position.y <= size.y;
}

bool ClampToMargins(const core::Vector2Range& margins, Vec3 position, Vec3& result) {
    const Vec2 size = engine::ScreenSize();
    result = position;
    for (const int axis : {0, 1}) {
        // With margins of 0.06 and 0.24 on an axis of 1000 pixels, the room runs from 60 to 760.
        const core::FloatRange room(margins.min[axis] * size[axis], (1 - margins.max[axis]) * size[axis]);
        result[axis] = core::Range::Clamp(room, position[axis]);
    }
    return result != position;
}

Vec3 ScreenCenter() {
    return {glm::floor(engine::ScreenSize() / 2.0f), 0};
}

Vec3 ToScreen(Vec3 worldPoint) {
    return Ref(engine::Camera::Main())->WorldToScreenPoint(worldPoint);
}

Quat UpAlong(Vec3 direction) {
    // The negated x makes the turn clockwise for directions to the right: (0, 1) gives 0 degrees,
    // (1, 0) gives -90.
    return engine::Euler(0, 0, std::atan2(-direction.x, direction.y) * engine::kRadToDeg);
}

}  // namespace keyhole::ui
