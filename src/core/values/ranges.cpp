/*
 * Draws random values from ranges and converts between values and ratios. Integer ranges become
 * float ranges to share their code, and two-dimensional ones are measured as three-dimensional
 * ones with a z of 0.
 */
#include "core/values/ranges.h"

#include "core/extensions/vector_extensions.h"

namespace keyhole::core {

namespace {

FloatRange AsFloats(const IntRange& range) {
    return {static_cast<float>(range.min), static_cast<float>(range.max)};
}

template <class Vector>
Vector RandomBetween(Vector min, Vector max) {
    Vector value;
    // Each axis has its own draw, so the results fill the box between the ends, not just the line
    // that joins them.
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = engine::Random::Range(min[axis], max[axis]);
    return value;
}

}  // namespace

float FloatRange::Random() const {
    return engine::Random::Range(min, max);
}
int IntRange::Random() const {
    return engine::Random::Range(min, max);
}
int IntRange::Get(float ratio) const {
    // A range of 2 to 5 at 0.5 gives 3.5 and so 3.
    return static_cast<int>(AsFloats(*this).Get(ratio));
}
Vec2 Vector2Range::Random() const {
    return RandomBetween(min, max);
}
Vec3 Vector3Range::Random() const {
    return RandomBetween(min, max);
}

float Range::Lerp(const IntRange& range, float time) {
    return AsFloats(range).Get(time);
}

float Range::InverseLerp(const FloatRange& range, float value) {
    return engine::InverseLerp(range.min, range.max, value);
}

float Range::InverseLerp(const IntRange& range, float value) {
    return InverseLerp(AsFloats(range), value);
}

float Range::InverseLerp(const Vector2Range& range, Vec2 value) {
    return Vector3Extension::InverseLerp({range.min, 0}, {range.max, 0}, {value, 0});
}

float Range::InverseLerp(const Vector3Range& range, Vec3 value) {
    return Vector3Extension::InverseLerp(range.min, range.max, value);
}

float Range::Clamp(const FloatRange& range, float value) {
    // With the ends swapped the result is still defined, unlike that of std::clamp: for min 5 and
    // max 2, a value of 3 gives 5 and a value of 7 gives 2.
    return value < range.min ? range.min : std::min(value, range.max);
}

}  // namespace keyhole::core
