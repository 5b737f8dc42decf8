/*
 * Changes one axis of a transform at a time and turns points about the vertical axis. Each setter
 * reads the whole current vector, replaces one component through With and writes the vector back,
 * so the other two axes keep their values. The setters for local values share one private function
 * per property, with the axis as a number.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::core {

struct TransformExtension {
    using Transform = engine::Transform;

    // Each call is a full read and write, so to change several axes at once, build the vector and
    // set it a single time.
    static void SetX(Transform& target, float value) { target.SetPosition(With(target.Position(), 0, value)); }
    static void SetY(Transform& target, float value) { target.SetPosition(With(target.Position(), 1, value)); }
    static void SetZ(Transform& target, float value) { target.SetPosition(With(target.Position(), 2, value)); }
    static void SetLocalX(Transform& target, float value) { SetLocal(target, 0, value); }
    static void SetLocalY(Transform& target, float value) { SetLocal(target, 1, value); }
    static void SetLocalZ(Transform& target, float value) { SetLocal(target, 2, value); }
    static void SetLocalScaleX(Transform& target, float value) { SetLocalScale(target, 0, value); }
    static void SetLocalScaleY(Transform& target, float value) { SetLocalScale(target, 1, value); }
    static void SetLocalScaleZ(Transform& target, float value) { SetLocalScale(target, 2, value); }
    static void SetLocalEulerX(Transform& target, float value) { SetLocalEuler(target, 0, value); }
    static void SetLocalEulerY(Transform& target, float value) { SetLocalEuler(target, 1, value); }
    static void SetLocalEulerZ(Transform& target, float value) { SetLocalEuler(target, 2, value); }

    /// first - second, without the height.
    static Vec3 WidthDepthDelta(Vec3 first, Vec3 second) { return engine::Flat(first - second); }
    // With first at (3, 9, 4) and second (1, 2, 1) the result is (2, 0, 3).
    static Vec3 WidthDepthDelta(const Transform& first, Vec3 second) {
        return WidthDepthDelta(first.Position(), second);
    }

    /// These turn +x toward +z, against the sense of a yaw. The direction comes back flat.
    static Vec3 RotateVector3(Vec3 direction, float angle);
    // The point keeps its own height, and the pivot's height has no effect on the result.
    static Vec3 RotateVector3AroundY(Vec3 pointPosition, Vec3 pivotPosition, float angle);
    static Vec3 RotateAroundY(Vec3 point, Vec3 pivot, float angle) { return RotateVector3AroundY(point, pivot, angle); }

    static std::vector<Transform*> GetChildren(const Transform& transform) { return transform.Children(); }
    // Leaves the scale as it is; ResetLocalWithScale also sets that to 1.
    static void ResetLocal(Transform& transform);
    static void ResetLocalWithScale(Transform& transform);

private:
    // The axis must be 0, 1 or 2 for x, y or z, since it indexes the vector directly. The vector
    // is taken by value, so the caller's stays unchanged.
    static Vec3 With(Vec3 vector, int axis, float value);
    static void SetLocal(Transform& target, int axis, float value);
    static void SetLocalScale(Transform& target, int axis, float value);
    static void SetLocalEuler(Transform& target, int axis, float value);
};

}  // namespace keyhole::core
