/*
 * Holds three independent components that move scene objects: one spins, one faces the main camera
 * and one copies a target's position. The follower is called in all three update phases and acts
 * in the chosen one.
 */
#include "characters/effects/scene_motion.h"

#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"

namespace keyhole::characters {

namespace {

constexpr float kLowestTarget = -0.01f;

}  // namespace

void ConstantRotator::Fields(engine::FieldVisitor& field) {
    field("speed", speed);
    field("rotateAxis", rotateAxis);
}

void ConstantRotator::OnFrame() {
    // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding
    // errors from building up over many frames.
    const Quat turn = engine::AngleAxis(speed * Time::Delta(), rotateAxis);
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

void LookAtCamera::OnEnabled() {
    // Runs on the camera's own update, so the object faces where the camera is now. OnDisabled has
    // to remove it again.
    engine::CameraUpdated().Add(this, &LookAtCamera::Face);
}
void LookAtCamera::OnDisabled() {
    engine::CameraUpdated().Remove(this);
}

void LookAtCamera::Face() {
    if (const auto* camera = engine::Camera::Main()) GetTransform().LookAt(camera->GetTransform().Position());
}

void MoveFollower::Fields(engine::FieldVisitor& field) {
    field("isActive", isActive);
    field("target", target);
    field("updateType", updateType);
    field("freezeAxis", freezeAxis);
    field("hasBounds", hasBounds);
    field("bounds", bounds);
}

void MoveFollower::FollowIn(UpdateType phase) {
    if (phase == updateType) TryFollow();
}

void MoveFollower::TryFollow() {
    if (!isActive || !target || target->Position().y < kLowestTarget) return;
    const Vec3 goal = target->Position();
    Vec3 position = GetTransform().Position();
    if (!freezeAxis.x) position.x = hasBounds ? core::Range::Clamp(bounds, goal.x) : goal.x;
    // A target between the lowest height and 0, say at -0.005, is still followed on x and z but
    // does not pull the object below the floor.
    if (!freezeAxis.y && goal.y >= 0) position.y = goal.y;
    if (!freezeAxis.z) position.z = goal.z;
    GetTransform().SetPosition(position);
}

}  // namespace keyhole::characters
