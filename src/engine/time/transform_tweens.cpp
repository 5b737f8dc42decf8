/*
 * Builds the transform tweens from pairs of a getter and a setter. Each public function picks a
 * property and a shape, a function from the start value and the eased progress to the new value.
 * Animate wraps both in a Progress tween whose target is the transform itself, so the tween ends
 * with the transform that its callback refers to.
 */
#include "engine/scene/transform.h"
#include "engine/time/tween.h"

namespace keyhole::engine::tween {

namespace {

template <class T>
struct Property {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

/// Sets the property to `shape(its value at the start, progress)`.
template <class T, class Shape>
Tween Animate(Transform& transform, Property<T> property, float duration, Shape shape) {
    return Progress(&transform, duration, [&transform, property, shape, from = std::optional<T>()](float t) mutable {
        // The start value is read on the first call, not on creation, so a tween in a sequence
        // starts from where the earlier ones left the transform. It is then kept, so later loops
        // begin from the same value.
        if (!from) from = (transform.*property.get)();
        (transform.*property.set)(shape(*from, t));
    });
}

Tween Blend(Transform& transform, Property<Vec3> property, Vec3 to, float duration) {
    return Animate(transform, property, duration, [to](Vec3 from, float t) { return glm::mix(from, to, t); });
}

Tween Blend(Transform& transform, Property<Quat> property, Quat to, float duration) {
    return Animate(transform, property, duration,
                   [to](Quat from, float t) { return glm::normalize(glm::slerp(from, to, t)); });
}

Tween BlendAxis(Transform& transform, Property<Vec3> property, Axis axis, float to, float duration) {
    return Animate(transform, property, duration,
                   [&transform, property, to, i = static_cast<int>(axis)](Vec3 from, float t) {
                       // Reads the property afresh and replaces one axis, so tweens on the other
                       // axes can run at the same time without being overwritten.
                       Vec3 value = (transform.*property.get)();
                       value[i] = glm::mix(from[i], to, t);
                       return value;
                   });
}

}  // namespace

Tween Move(Transform& transform, Vec3 to, float duration) {
    return Blend(transform, kPosition, to, duration);
}

Tween LocalMove(Transform& transform, Axis axis, float to, float duration) {
    return BlendAxis(transform, kLocalPosition, axis, to, duration);
}

Tween Jump(Transform& transform, Vec3 to, float height, int jumps, float duration) {
    const auto arcs = [=](Vec3 from, float t) {
        // Each jump is a parabola that is zero at phase 0 and 1 and reaches the full height at
        // 0.5. With 2 jumps, t = 0.25 gives phase 0.5, the top of the first arc. Only the arcs
        // clamp t; the line may follow an ease beyond its ends.
        const float phase = Repeat(Clamp01(t) * static_cast<float>(jumps), 1);
        return glm::mix(from, to, t) + kUp * (4 * height * phase * (1 - phase));
    };
    return Animate(transform, kPosition, duration, arcs);
}

Tween Rotate(Transform& transform, Quat to, float duration) {
    return Blend(transform, kRotation, to, duration);
}

Tween LocalRotate(Transform& transform, Quat to, float duration) {
    return Blend(transform, kLocalRotation, to, duration);
}

Tween LocalSpin(Transform& transform, Vec3 byDegrees, float duration) {
    // Scales the angles rather than blending two rotations, since a blend would see 360 degrees as
    // no turn at all. Multiplying on the right turns about the axes of the starting rotation.
    return Animate(transform, kLocalRotation, duration,
                   [=](Quat from, float t) { return from * Euler(byDegrees * t); });
}

Tween Scale(Transform& transform, Vec3 to, float duration) {
    return Blend(transform, kScale, to, duration);
}

Tween Scale(Transform& transform, float to, float duration) {
    return Scale(transform, Vec3(to), duration);
}

Tween Scale(Transform& transform, Axis axis, float to, float duration) {
    return BlendAxis(transform, kScale, axis, to, duration);
}

}  // namespace keyhole::engine::tween
