#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// Each gives a changed copy, except Abs.
struct Vector3Extension {
    static Vec3 SetX(Vec3 value, float x) { return {x, value.y, value.z}; }
    static Vec3 SetY(Vec3 value, float y) { return {value.x, y, value.z}; }
    static Vec3 SetZ(Vec3 value, float z) { return {value.x, value.y, z}; }
    static Vec3 AddX(Vec3 value, float x) { return SetX(value, value.x + x); }
    static Vec3 AddY(Vec3 value, float y) { return SetY(value, value.y + y); }
    static Vec3 AddZ(Vec3 value, float z) { return SetZ(value, value.z + z); }
    static void Abs(Vec3& value) { value = glm::abs(value); }
    /// Of x and z.
    static engine::Vec2i FloorToInt2(Vec3 value) { return glm::floor(Vec2(value.x, value.z)); }
    static engine::Vec3i FloorToInt3(Vec3 value) { return glm::floor(value); }
    /// The projection of the value onto the line from a to b, not held to it; 0 when they are one point.
    static float InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
        return a == b ? 0 : glm::dot(value - a, b - a) / engine::SquaredLength(b - a);
    }
};

struct Vector2IntExtension {
    static engine::Vec2i AddX(engine::Vec2i value, int x) { return {value.x + x, value.y}; }
    static engine::Vec2i AddY(engine::Vec2i value, int y) { return {value.x, value.y + y}; }
};

struct ColorExtension {
    static Color SetAlpha(Color color, float value) { return color.WithAlpha(value); }
    static Color SetAlpha(Color color, std::uint8_t value) { return color.WithAlpha(static_cast<float>(value) / 255); }
    /// Not held to 0..1.
    static Color AddAlpha(Color color, float value) { return color.WithAlpha(color.a + value); }
};

struct QuaternionExtension {
    /// The turn about the vertical axis alone that faces the target.
    static Quat LookAtY(Vec3 position, Vec3 targetPosition) {
        return engine::Euler(0, engine::Yaw(targetPosition - position), 0);
    }
    static Quat LookAtY(const engine::Transform& transform, const engine::Transform& target) {
        return LookAtY(transform.Position(), target.Position());
    }
};

struct MathfExtension {
    static float Distance(float a, float b) { return std::abs(a - b); }
};

}  // namespace keyhole::core
