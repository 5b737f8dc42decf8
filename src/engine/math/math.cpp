/*
 * Implements the vector, angle and quaternion helpers, with fixed answers for zero vectors and
 * equal ends. Angles pass in and out as degrees and turn into radians at the trigonometry.
 * AngleAxis and LookRotation build on Normalized, which gives zero for a vector too short to have
 * a direction. Euler and EulerAngles share one order of turns, so they must change together.
 */
#include "engine/math/math.h"

namespace keyhole::engine {

namespace {

constexpr float kShortestVector = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : Vector(0);
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // second one's weight; otherwise the blend would go the long way round.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when maxStep is negative: coinciding points would then divide by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Repeat(float value, float length) {
    // Floor, unlike a remainder, brings negative values up: -90 in 360 gives 270. The clamp
    // catches rounding, so length itself can come out.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}
Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

float Angle(Vec3 first, Vec3 second) {
    const float lengths = std::sqrt(SquaredLength(first) * SquaredLength(second));
    if (lengths < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(first, second) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float Angle(const Quat& first, const Quat& second) {
    const Quat between = glm::conjugate(first) * second;
    // The absolute value treats a quaternion and its negative alike and keeps the result within
    // 0..180. The arctangent stays accurate for small angles, where an arccosine would not.
    return 2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Yaw(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // A hair below zero becomes 0 instead of nearly 360.
    const auto wrapped = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f); };
    return {wrapped(radians.x * kRadToDeg), wrapped(radians.y * kRadToDeg), wrapped(radians.z * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = Normalized(glm::cross(up, forward));
    // An up along forward gives no right. World up takes its place, or world backward where
    // forward is itself close to vertical.
    if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.y) > 0.9f ? -kForward : kUp, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace keyhole::engine
