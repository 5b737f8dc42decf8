#pragma once

#include "engine/math/math.h"

/// Signed distances to small figures about 1 in radius round the origin, negative inside.
namespace keyhole::engine::figures {

inline float Disc(Vec2 point) {
    return glm::length(point) - 1;
}
inline float Diamond(Vec2 point) {
    return (std::abs(point.x) + std::abs(point.y) - 1) * 0.707f;
}

inline float Box(Vec2 point, Vec2 half = Vec2(1), float rounding = 0.15f) {
    const Vec2 beyond = glm::abs(point) - half + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

inline float Cross(Vec2 point) {
    return std::min(Box(point, {1, 0.33f}), Box(point, {0.33f, 1}));
}

inline float Segment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::distance(point, from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along)));
}

/// The point as it lies in one half of the upward sector, when the plane is cut into that many.
inline Vec2 Folded(Vec2 point, int sectors) {
    const float sector = 2 * kPi / sectors;
    const float angle = std::abs(Repeat(std::atan2(point.x, point.y) + sector / 2, sector) - sector / 2);
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
}

inline float Star(Vec2 point, int tips = 5, float waist = 0.45f) {
    const Vec2 side = glm::normalize(Vec2(std::sin(kPi / tips), std::cos(kPi / tips)) * waist - Vec2(0, 1));
    return glm::dot(Folded(point, tips) - Vec2(0, 1), Vec2(-side.y, side.x));
}

inline float Heart(Vec2 point) {
    point.x = std::abs(point.x);
    return std::min(glm::distance(point, Vec2(0.42f, 0.3f)) - 0.55f, Diamond((point - Vec2(0, -0.1f)) / 0.8f) * 0.8f);
}

}  // namespace keyhole::engine::figures
