#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees; a positive yaw turns +z toward +x.
namespace keyhole::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;  ///< The default value is no rotation.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Not-a-number counts as 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Holds t to 0..1; glm::mix does not.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// The normalised straight blend, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
/// Where the value lies between the ends, held to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);

/// The unit vector, or zero for one that is 0.00001 long or shorter.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
/// 0..180; 0 when either vector is next to zero.
float Angle(Vec3 first, Vec3 second);
float Angle(const Quat& first, const Quat& second);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The yaw at which +z points along the direction, -180..180.
float Yaw(Vec3 direction);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto the direction; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace keyhole::engine
