#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// Two ends that a designer sets, as `[min, max]` or `{min: ..., max: ...}`.
template <class T>
struct Interval {
    Interval() = default;
    Interval(T low, T high) : min(low), max(high) {}

    void Fields(engine::FieldVisitor& field) {
        field("min", min);
        field("max", max);
    }

    void Read(const engine::Node& node, engine::Reader& reader) {
        if (node.IsMap()) return engine::ReadFields(node, reader, *this);
        std::array<T, 2> ends{};
        engine::ReadValue(node, reader, ends);
        *this = {ends[0], ends[1]};
    }

    T min{};
    T max{};
};

struct FloatRange : Interval<float> {
    using Interval::Interval;
    float Random() const;
    /// The ratio is held to 0..1.
    float Get(float ratio) const { return engine::Lerp(min, max, ratio); }
};

struct FloatRange01 : FloatRange {
    FloatRange01(float low = 0, float high = 1) : FloatRange(low, high) {}
};

struct IntRange : Interval<int> {
    using Interval::Interval;
    /// Never max itself.
    int Random() const;
    /// Truncated toward zero.
    int Get(float ratio) const;
};

struct Vector2Range : Interval<Vec2> {
    using Interval::Interval;
    Vec2 Random() const;
};

struct Vector3Range : Interval<Vec3> {
    using Interval::Interval;
    Vec3 Random() const;
};

struct QuaternionRange : Interval<Quat> {
    using Interval::Interval;
};

struct Range {
    static Vec3 Random(const engine::Bounds& bounds) { return Vector3Range(bounds.min, bounds.max).Random(); }

    /// The time is held to 0..1.
    template <class T>
    static T Lerp(const Interval<T>& range, float time) {
        return engine::Lerp(range.min, range.max, time);
    }
    static float Lerp(const IntRange& range, float time);

    /// Held to 0..1.
    static float InverseLerp(const FloatRange& range, float value);
    static float InverseLerp(const IntRange& range, float value);
    /// The projection onto the range, not held to it.
    static float InverseLerp(const Vector2Range& range, Vec2 value);
    static float InverseLerp(const Vector3Range& range, Vec3 value);

    static float Clamp(const FloatRange& range, float value);
};

}  // namespace keyhole::core
