/*
 * Poses and moves the characters of the result screens: it plays the skin's animations, turns it
 * to open space, walks it through a room or knocks it over. Push places the camera points at once
 * and starts the fall a frame later; from then on each late frame carries those points along with
 * the ragdoll's chest. Disabling the presentation ends the walk and destroys the skin, so a new
 * skin has to be set before it is animated again.
 */
#include "characters/player/player_presentation.h"

#include "characters/body/player_animator.h"
#include "characters/body/ragdoll_controller.h"
#include "core/audio/audio_controller.h"
#include "core/extensions/collection_extensions.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "flow/round/exit_room.h"

namespace keyhole::characters {

namespace {

constexpr float kFreeDistance = 10;
constexpr float kPushSpeed = 25;
constexpr float kLandingDelay = 0.35f;
constexpr float kWalkSpeed = 2;
/// Above the feet of what a fallen body is framed with: about a hunter's chest.
constexpr float kFramedHeight = 1.2f;
/// Of the way from the body to the other, where the camera looks: the body is the nearer and smaller.
constexpr float kFrameShare = 0.35f;
constexpr float kLeastApart = 0.1f;

}  // namespace

void PlayerPresentation::Fields(engine::FieldVisitor& field) {
    field("findFreeDirectionsLayers", findFreeDirectionsLayers);
    field("cameraFollowPoint", cameraFollowPoint);
    field("cameraLookPoint", cameraLookPoint);
    field.Required("cameraFallPoint", cameraFallPoint);
    field.Required("cameraFramePoint", cameraFramePoint);
}

// Victory, Lose and PlayStanding need a skin with an animator to be set beforehand; only Ragdoll
// has an answer for a missing skin.
PlayerAnimator& PlayerPresentation::SkinAnimator() const {
    return *Ref(skin->GetComponentInChildren<PlayerAnimator>(true));
}

RagdollController* PlayerPresentation::Ragdoll() const {
    return skin ? skin->GetComponentInChildren<RagdollController>(true) : nullptr;
}

void PlayerPresentation::Victory() {
    SkinAnimator().PlayVictory();
}
void PlayerPresentation::Lose() {
    SkinAnimator().PlayLose();
}
void PlayerPresentation::PlayStanding() {
    SkinAnimator().PlayStanding();
}

void PlayerPresentation::RotateToFreeDirection() {
    std::vector<Vec3> free;
    Vec3 roomiest = engine::kForward;
    // Below any real distance, so that even a wall at distance 0 replaces the default direction.
    float farthest = -1;
    // Tries the four world directions and picks at random among those with nothing within 10. If
    // all are blocked, the farthest obstacle wins: with walls at 2, 6, 4 and 3 it faces the one at
    // 6.
    for (const Vec3& direction : {engine::kForward, -engine::kForward, engine::kRight, -engine::kRight}) {
        const auto hit = engine::Physics::Raycast({GetTransform().Position(), direction}, kFreeDistance,
                                                  findFreeDirectionsLayers, engine::TriggerInteraction::Ignore);
        if (!hit) {
            free.push_back(direction);
        } else if (hit->distance > farthest) {
            farthest = hit->distance;
            roomiest = direction;
        }
    }
    GetTransform().SetRotation(engine::LookRotation(free.empty() ? roomiest : *core::ListExtension::Random(free)));
}

void PlayerPresentation::Push(Vec3 direction) {
    // Gives a camera a sensible place and heading for the time before the ragdoll is known and
    // OnLateFrame takes over.
    cameraFallPoint->SetPositionAndRotation(cameraFollowPoint->Position(),
                                            engine::LookRotation(engine::Flat(direction)));
    cameraFramePoint->SetPosition(cameraFollowPoint->Position());
    StartRoutine(PushRoutine(direction));
}

Routine PlayerPresentation::PushRoutine(Vec3 direction) {
    co_await NextFrame();
    _ragdoll = Ragdoll();
    // A body that is already down is not pushed again and makes no second landing sound.
    if (!_ragdoll || _ragdoll->IsActive()) co_return;
    _ragdoll->Initialize(true).PushChest(direction * kPushSpeed);
    // The sound follows the push by a fixed time; it does not wait for the body to touch the
    // floor.
    co_await Seconds(kLandingDelay);
    core::AudioController::Instance->PlayOneShot(core::AudioType::HitVictim);
}

void PlayerPresentation::OnLateFrame() {
    // Set by PushRoutine only, so a character that was never pushed leaves the camera points
    // alone.
    if (!_ragdoll) return;
    const Vec3 body = _ragdoll->Chest()->Position();
    cameraFallPoint->SetPosition(body);
    cameraFramePoint->SetPosition(body);
    if (!_framedWith) return;
    // Seen from beyond the body, the other stands right behind it, however the body has rolled.
    const Vec3 other = _framedWith->Position() + engine::kUp * kFramedHeight;
    const Vec3 away = engine::Flat(body - other);
    // With the two almost on the same spot the direction would jump about or not exist, so the
    // last rotation stays.
    if (glm::length(away) > kLeastApart) cameraFallPoint->SetRotation(engine::LookRotation(away));
    // With the chest at a height of 0.2, the other's feet at 0 and 2 between them, the point lies
    // 0.7 from the body at a height of 0.55.
    cameraFramePoint->SetPosition(glm::mix(body, other, kFrameShare));
}

void PlayerPresentation::PlayElevatorAnimation(const flow::ExitRoom& room, float delay) {
    // A second call replaces the walk under way, so two never pull at the same transform.
    _walk.Kill();
    // The room is held by a Ref because it may be gone when the delay ends; WalkTo checks for that
    // on every leg.
    _walk = tween::After(this, delay, [this, path = Ref(&room)] { WalkTo(path, 0); });
}

// Each finished leg starts the next: with three points it runs for 0, 1 and 2, and the call with 3
// ends the walk. A room without points ends it at once.
void PlayerPresentation::WalkTo(Ref<const flow::ExitRoom> room, std::size_t point) {
    if (!room || point >= room->movePoints.size()) return;
    const Vec3 goal = room->movePoints[point]->Position();
    // Time is distance over speed, so 5 units take 2.5 seconds; with linear easing the pace is the
    // same on long and short legs.
    _walk = tween::Move(GetTransform(), goal, glm::distance(goal, GetTransform().Position()) / kWalkSpeed)
                .SetEase(Ease::Linear)
                .OnComplete([this, room, point] { WalkTo(room, point + 1); });
}

void PlayerPresentation::OnDisabled() {
    _walk.Kill();
    _framedWith = nullptr;
    if (skin) skin->Destroy();
    skin = nullptr;
}

void HunterPresentation::Fields(engine::FieldVisitor& field) {
    field("findFreeDirectionsLayers", findFreeDirectionsLayers);
    field("forwardCameraPoint", forwardCameraPoint);
}

void HunterPresentation::OnCreated() {
    _animator = GetComponentInChildren<PlayerAnimator>(true);
}

}  // namespace keyhole::characters
