/*
 * Sets one axis of a body's position or velocity and keeps the other two. Positions go through
 * TransformExtension to the body's transform; velocities are read whole, changed in a copy and set
 * again.
 */
#pragma once

#include "core/extensions/transform_extension.h"
#include "core/extensions/vector_extensions.h"
#include "engine/physics/rigidbody.h"

namespace keyhole::core {

/// A body goes where its transform is put, so moving and setting its position are the same.
struct RigidbodyExtension {
    using Body = engine::Rigidbody;

    static void SetX(Body& body, float value) { TransformExtension::SetX(body.GetTransform(), value); }
    static void SetY(Body& body, float value) { TransformExtension::SetY(body.GetTransform(), value); }
    static void SetZ(Body& body, float value) { TransformExtension::SetZ(body.GetTransform(), value); }
    static void MovePositionX(Body& body, float value) { SetX(body, value); }
    static void MovePositionY(Body& body, float value) { SetY(body, value); }
    static void MovePositionZ(Body& body, float value) { SetZ(body, value); }
    static void SetVelocityX(Body& body, float value) {
        // With a velocity of (1, 2, 3) and a value of 5, the body gets (5, 2, 3).
        body.SetVelocity(Vector3Extension::SetX(body.Velocity(), value));
    }
    static void SetVelocityY(Body& body, float value) {
        // Replaces the vertical speed and does not add to it: a fall of -4 given 6 becomes 6, not
        // 2.
        body.SetVelocity(Vector3Extension::SetY(body.Velocity(), value));
    }
    static void SetVelocityZ(Body& body, float value) {
        body.SetVelocity(Vector3Extension::SetZ(body.Velocity(), value));
    }
};

}  // namespace keyhole::core
