/*
 * Moves a separate view through three stages: a glide to the entrance, a ride along a spline and a
 * glide to the exit. Each stage is returned as a tween, so the caller decides what follows it, and
 * splinePositioner has a say in the view's place only between StartFollowSpline and StopFollowing.
 */
#include "mechanics/portals/portal_camera.h"

namespace keyhole::mechanics {

namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

void PortalCamera::Fields(engine::FieldVisitor& field) {
    field.Required("splinePositioner", splinePositioner);
    field("moveToEnterPointDuration", _moveToEnterPointDuration);
    field("moveToExitPointDuration", _moveToExitPointDuration);
}

void PortalCamera::Place(const engine::Transform& playerCamera) {
    GetTransform().SetPositionAndRotation(playerCamera.Position(), playerCamera.Rotation());
}

// Join runs the turn alongside the move, so the whole step lasts one duration, not two.
Tween PortalCamera::MoveTo(const engine::Transform& point, float duration) {
    return tween::Sequence(this)
        .Append(tween::Move(GetTransform(), point.Position(), duration))
        .Join(tween::Rotate(GetTransform(), point.Rotation(), duration));
}

Tween PortalCamera::StartFollowSpline(engine::Spline& spline) {
    splinePositioner->SetSpline(&spline);
    splinePositioner->SetEnabled(true);
    return tween::Progress(this, kFlightSeconds, [this](float value) { Follow(value); }).SetEase(Ease::Linear);
}

// Rewinds to the spline's start, so that the next flight does not begin at the old end.
void PortalCamera::Hide() {
    SetActive(false);
    Follow(0);
}

}  // namespace keyhole::mechanics
