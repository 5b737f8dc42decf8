/*
 * Remembers the player for as long as they stand in the trigger zone and tests them every frame.
 * Once the portal is active and the player is alive, close and facing the entrance, it raises
 * PortalEnter and plays a sound. The journey itself belongs to PortalsTransition, which subscribes
 * to that event, switches both ends off for the flight and finally calls PlaceAtExit on the far
 * one.
 */
#include "mechanics/portals/portal.h"

#include "characters/player/player.h"
#include "core/audio/audio_controller.h"
#include "core/events/gameplay_events.h"
#include "engine/physics/collider.h"

namespace keyhole::mechanics {

namespace {

// A player turned 25 degrees away from the entrance still counts as facing it; at exactly 30 they
// no longer do.
constexpr float kFacingDegrees = 30;

}  // namespace

void TransitionPortalData::Fields(engine::FieldVisitor& field) {
    field.Required("transitionMovePoint", transitionMovePoint);
    field("spline", spline);
    field.Required("tube", tube);
}

void Portal::Fields(engine::FieldVisitor& field) {
    field.Required("enterData", enterData);
    field.Required("exitData", exitData);
    field("activationDistance", activationDistance);
    field.Required("activationPoint", activationPoint);
    field.Required("exitPortal", exitPortal);
}

void Portal::ShowTubes(bool entering) {
    exitData.tube->SetActive(!entering);
    enterData.tube->SetActive(entering);
}

void Portal::OnTriggerEntered(engine::Collider& other) {
    if (auto* player = other.GetComponentInParent<characters::Player>()) inTriggerPlayer = player;
}

void Portal::OnTriggerExited(engine::Collider& other) {
    if (other.GetComponentInParent<characters::Player>()) inTriggerPlayer = nullptr;
}

void Portal::OnFrame() {
    // No exit is reported for a player who is hidden in the zone, as on a result screen.
    if (inTriggerPlayer && !inTriggerPlayer->GetObject().IsActive()) inTriggerPlayer = nullptr;
    // The null test has to come first: IsPlayerLookingInPortal follows inTriggerPlayer without a
    // check of its own.
    if (!inTriggerPlayer || !_isActive || !inTriggerPlayer->IsAlive()) return;
    // With an activationDistance of 1, a player 0.6 off along one ground axis and 0.7 along the
    // other is about 0.92 away, which is near enough.
    const float distance = glm::length(engine::Flat(inTriggerPlayer->Position() - activationPoint->Position()));
    if (distance < activationDistance && IsPlayerLookingInPortal()) Teleport();
}

bool Portal::IsPlayerLookingInPortal() const {
    const Vec3 toEntrance = engine::Flat(EnterPoint().Position() - inTriggerPlayer->Position());
    return engine::Angle(toEntrance, inTriggerPlayer->GetTransform().Forward()) < kFacingDegrees;
}

void Portal::PlaceAtExit(engine::Transform& traveller) const {
    traveller.SetPositionAndRotation(engine::Flat(ExitPoint().Position()), ExitPoint().Rotation());
}

void Portal::Teleport() {
    _gameplayEvents->PortalEnter.Raise(this);
    core::AudioController::Instance->PlayOneShot(core::AudioType::Teleport);
}

}  // namespace keyhole::mechanics
