/*
 * Tests whether a target lies within an angle of a transform's forward direction, using either the
 * full offset or a flattened one.
 */
#include "core/selection/navigation.h"

namespace keyhole::core {

bool Navigation::InView(const engine::Transform& current, const engine::Transform& target, float viewAngle) {
    const Vec3 direction = engine::Normalized(target.Position() - current.Position());
    // Rounding can push the dot product just past 1, where acos gives NaN and the comparison would
    // fail.
    return std::acos(std::clamp(glm::dot(current.Forward(), direction), -1.0f, 1.0f)) < viewAngle;
}

bool Navigation::InViewAngle(const engine::Transform& current, const engine::Transform& target, float viewAngle) {
    const Vec3 direction = engine::Normalized(engine::Flat(target.Position() - current.Position()));
    return engine::Angle(direction, current.Forward()) < viewAngle;
}

}  // namespace keyhole::core
