/*
 * Holds the turning arithmetic about the vertical axis, and the resets and single-axis writes on
 * local values.
 */
#include "core/extensions/transform_extension.h"

namespace keyhole::core {

Vec3 TransformExtension::RotateVector3(Vec3 direction, float angle) {
    // A quarter turn takes (1, 5, 0) to (0, 0, 1): the height is dropped before turning.
    return engine::Euler(0, -angle, 0) * engine::Flat(direction);
}

Vec3 TransformExtension::RotateVector3AroundY(Vec3 pointPosition, Vec3 pivotPosition, float angle) {
    // Restores the point's height, which the flat offset lost. A quarter turn of (3, 2, 0) about
    // (1, 7, 0) turns the offset (2, 0, 0) into (0, 0, 2) and gives (1, 2, 2).
    return With(pivotPosition + RotateVector3(pointPosition - pivotPosition, angle), 1, pointPosition.y);
}

void TransformExtension::ResetLocal(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
}

void TransformExtension::ResetLocalWithScale(Transform& transform) {
    ResetLocal(transform);
    transform.SetLocalScale(Vec3(1));
}

Vec3 TransformExtension::With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void TransformExtension::SetLocal(Transform& target, int axis, float value) {
    target.SetLocalPosition(With(target.LocalPosition(), axis, value));
}

void TransformExtension::SetLocalScale(Transform& target, int axis, float value) {
    target.SetLocalScale(With(target.LocalScale(), axis, value));
}

void TransformExtension::SetLocalEuler(Transform& target, int axis, float value) {
    target.SetLocalEulerAngles(With(target.LocalEulerAngles(), axis, value));
}

}  // namespace keyhole::core
