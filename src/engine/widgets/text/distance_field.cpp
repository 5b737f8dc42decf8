/*
 * Builds a signed distance field in two passes. Each pixel that the outline passes offers its
 * squared distance to the pixels within reach, and the smallest offer wins; then the roots are
 * taken and the cover supplies the sign. Where the outline runs within a pixel is estimated from
 * its cover and the slope of the cover around it.
 */
#include "engine/widgets/text/distance_field.h"

#include <optional>

namespace keyhole::engine {

namespace {

constexpr float kStraightWeight = 1.4142f;

/// From a pixel's middle along that normal to the straight edge which covers so much of the pixel.
float DistanceToEdge(float cover, Vec2 normal) {
    const float most = std::max(std::abs(normal.x), std::abs(normal.y));
    const float least = std::min(std::abs(normal.x), std::abs(normal.y));
    const float smallerPiece = std::min(cover, 1 - cover);
    // The edge crosses two opposite sides here, so cover is linear in distance; below this it cuts
    // off a corner triangle, whose area grows with the square. On a diagonal, cover 0.125 gives
    // 0.707 - 0.354 = 0.354.
    if (smallerPiece >= least / (2 * most)) return (0.5f - cover) * most;
    return std::copysign((most + least) / 2 - std::sqrt(2 * most * least * smallerPiece), 0.5f - cover);
}

/// Where the outline passes a pixel, from its middle; none for a pixel that it does not touch.
std::optional<Vec2> OutlineAt(const float* pixel, int width) {
    const auto at = [=](int x, int y) { return pixel[x + y * width]; };
    if (*pixel == 0 || (*pixel == 1 && at(-1, 0) * at(1, 0) * at(0, -1) * at(0, 1) > 0)) return std::nullopt;
    const float rising = at(1, 1) - at(-1, -1);
    const float falling = at(1, -1) - at(-1, 1);
    const Vec2 inward =
        Vec2(at(1, 0) - at(-1, 0), at(0, 1) - at(0, -1)) * kStraightWeight + Vec2(rising + falling, rising - falling);
    // Opposite sides balance, as on a stroke one pixel wide; a zero vector cannot be normalized,
    // so the pixel's middle stands for the outline.
    if (inward == Vec2(0)) return inward;
    const Vec2 normal = glm::normalize(inward);
    return normal * DistanceToEdge(*pixel, normal);
}

}  // namespace

std::vector<float> DistanceField(std::span<const float> cover, Vec2i size, int reach) {
    std::vector<float> field(cover.size(), static_cast<float>(reach * reach));
    // Leaving out `reach` rows at the top and bottom keeps the writes below inside the field.
    for (int index = size.x * reach; index < size.x * (size.y - reach); ++index) {
        const std::optional<Vec2> outline = OutlineAt(&cover[index], size.x);
        if (!outline) continue;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const Vec2 offset = Vec2(x, y) - *outline;
                float& squared = field[index + x + y * size.x];
                squared = std::min(squared, glm::dot(offset, offset));
            }
        }
    }
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = std::copysign(std::sqrt(field[i]), cover[i] - 0.5f);
    return field;
}

}  // namespace keyhole::engine
