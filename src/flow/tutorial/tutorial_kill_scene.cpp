/*
 * Plays the chase that ends in the victim's fall, as two timelines that start when each actor is
 * enabled. No shared clock joins them: the constants make them meet, provided that both actors are
 * enabled together. The hunter's hit callback then breaks off the victim's sequence through
 * TakeDamage.
 */
#include "flow/tutorial/tutorial_kill_scene.h"

#include "characters/body/player_animator.h"
#include "characters/body/ragdoll_controller.h"
#include "characters/effects/effect.h"
#include "core/constants/hashes.h"
#include "engine/animation/animator.h"
#include "mechanics/repair/doors.h"

namespace keyhole::flow {

namespace {

constexpr float kRunDuration = 1;
constexpr float kTurnDuration = 0.25f;

constexpr float kRepairStart = 0.1f;  ///< Of the clip.
constexpr float kRepairTime = 0.3f;
constexpr float kPauseBeforeTurn = 0.1f;
constexpr float kPauseBeforeRun = 0.03f;
constexpr float kEscapeYaw = 90;
constexpr float kDoorDelay = 0.05f;

constexpr float kHunterDelay = 1.075f;
// The attack begins this long before the run ends: 1.075 + 1 - 0.37 = 1.705 s. The victim reaches
// its point at 0.3 + 0.1 + 0.25 + 0.03 + 1 = 1.68 s, so it is caught while turning back.
constexpr float kWindUp = 0.37f;
constexpr float kBlowHeight = -0.5f;  ///< From below the floor, so that it lifts.
constexpr float kBlowSpeed = 30;

// The actor must have a PlayerAnimator on or below it, as the result is dereferenced unchecked.
characters::PlayerAnimator& BodyOf(const engine::Component& actor) {
    return *Ref(actor.GetComponentInChildren<characters::PlayerAnimator>());
}

}  // namespace

void TutorialVictim::Fields(engine::FieldVisitor& field) {
    field.Required("targetMovePoint", targetMovePoint);
    field.Required("takeDamageEffect", takeDamageEffect);
    field.Required("door", door);
}

void TutorialVictim::OnEnabled() {
    engine::Animator& animator = BodyOf(*this).GetAnimator();
    animator.Play("Repair", 0, kRepairStart);
    _sequence = tween::Sequence(this)
                    .AppendInterval(kRepairTime)
                    .AppendCallback([&animator] { animator.SetTrigger(core::AnimatorHash::Idle); })
                    .AppendInterval(kPauseBeforeTurn)
                    .Append(tween::Rotate(GetTransform(), engine::Euler({0, kEscapeYaw, 0}), kTurnDuration))
                    .AppendCallback([&animator] { animator.SetBool(core::AnimatorHash::IsRunning, true); })
                    .AppendInterval(kPauseBeforeRun)
                    .Append(tween::Move(GetTransform(), targetMovePoint->Position(), kRunDuration))
                    .Append(tween::Rotate(GetTransform(), engine::Euler(Vec3(0)), kTurnDuration));
}

void TutorialVictim::TakeDamage(Vec3 direction) {
    // Stops the run and the turn first, or they would go on moving the body while the ragdoll
    // falls.
    _sequence.Kill();
    takeDamageEffect->Show();
    Ref(GetComponentInChildren<characters::RagdollController>())->Initialize(true).PushChest(direction * kBlowSpeed);
    tween::After(this, kDoorDelay, [this] { door->Close(); }).SetRealTime(false);
}

void TutorialHunter::Fields(engine::FieldVisitor& field) {
    field.Required("target", target);
    field.Required("targetMovePoint", targetMovePoint);
}

void TutorialHunter::OnEnabled() {
    characters::PlayerAnimator& body = BodyOf(*this);
    // The blow lands when the body reports the hit, not when the attack is triggered.
    body.SetHitCallback([this] { DealBlow(); });
    tween::Sequence(this)
        .AppendInterval(kHunterDelay)
        .AppendCallback([&body] { body.StartRun(); })
        .Append(tween::Move(GetTransform(), targetMovePoint->Position(), kRunDuration))
        .InsertCallback(kHunterDelay + kRunDuration - kWindUp, [&body] { body.TriggerAttack(); });
}

void TutorialHunter::DealBlow() {
    Vec3 from = GetTransform().Position();
    // With both actors on the floor at height 0 and 1 apart, the offset is 1 along and 0.5 up.
    // Normalized and multiplied by 30, it pushes the chest at about 26.8 along and 13.4 up.
    from.y = kBlowHeight;
    target->TakeDamage(engine::Normalized(target->GetTransform().Position() - from));
    BodyOf(*this).StopRunning();
    BodyOf(*this).Victory();
}

}  // namespace keyhole::flow
