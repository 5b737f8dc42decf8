/*
 * Drives the animator's states, parameters and layers on behalf of the other character code, and
 * passes the clips' events back through callbacks. Each request goes through GetAnimator, which
 * finds the animator on first use and keeps it. Some methods set flags or triggers and leave the
 * change to the animator's own transitions, while others play or fade to a state directly. Events
 * arrive by name in OnAnimationEvent and end in whichever callback was set, or in nothing when
 * there is none.
 */
#include "characters/body/player_animator.h"

#include "core/constants/hashes.h"
#include "core/state_machine/animator_extension.h"

namespace keyhole::characters {

namespace {

namespace Hash = core::AnimatorHash;

// A cross fade acts on one layer at a time, so a move of the whole figure has to name both.
constexpr std::array kBothLayers{0, 1};
// Fractions of the state that is faded to.
constexpr float kQuickFade = 0.05f;
// A run state that lasts 2 seconds is thus faded to in 0.2 seconds.
constexpr float kRunFade = 0.1f;
constexpr float kIdleFade = 0.9f;

/// Takes a copy, since a callback may replace itself.
void Run(PlayerAnimator::Callback callback) {
    // Calling an empty std::function throws, and a clip may raise an event that nobody has
    // subscribed to.
    if (callback) callback();
}

}  // namespace

void PlayerAnimator::Fields(engine::FieldVisitor& field) {
    field("animator", animator);
}

engine::Animator& PlayerAnimator::GetAnimator() {
    // The search runs only while the reference is empty, so one that was set in the content is
    // kept.
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
    return *animator;
}

void PlayerAnimator::PlayRandomIdle() {
    IsRunning = false;
    core::AnimatorExtension::PlayRandom(GetAnimator(), Hash::Idle, kBothLayers);
}

void PlayerAnimator::TransitionToRandomRun() {
    core::AnimatorExtension::RandomTransitionTo(GetAnimator(), Hash::Run, kQuickFade);
}

void PlayerAnimator::TransitionToSyncRandomRun() {
    IsRunning = true;
    // The random start is drawn once and handed to both layers, which keeps them in step: at 0.4
    // both begin 40% into the run.
    CrossFadeBothLayers(Hash::Run, kRunFade, Random::Value());
    GetAnimator().SetBool(Hash::IsWalking, false);
}

void PlayerAnimator::TransitionToSyncRandomIdle() {
    CrossFadeBothLayers(Hash::Idle, kIdleFade, 0);
}

void PlayerAnimator::StartRun() {
    IsRunning = true;
    SetGait(true, false);
}

void PlayerAnimator::StartRunWithRandomOffset() {
    // The offset is set before the running flag, so that it is in place when the animator acts on
    // the flag.
    GetAnimator().SetFloat(Hash::Offset, Random::Value());
    StartRun();
}

void PlayerAnimator::StartWalking() {
    SetGait(false, true);
}

void PlayerAnimator::StopRunning() {
    IsRunning = false;
    SetGait(false, false);
}

void PlayerAnimator::TriggerAttack() {
    GetAnimator().SetTrigger(Hash::Attack);
}
void PlayerAnimator::ClearAttack() {
    GetAnimator().ResetTrigger(Hash::Attack);
}
void PlayerAnimator::Victory() {
    GetAnimator().SetTrigger(Hash::Victory);
}
void PlayerAnimator::Repair() {
    GetAnimator().SetTrigger(Hash::StartRepair);
}

void PlayerAnimator::TakeDamage() {
    // The gait flags go down before the trigger goes up, so the animator sees a standing character
    // when it handles the hit.
    StopRunning();
    GetAnimator().SetTrigger(Hash::TakeDamage);
}

void PlayerAnimator::LookAround() {
    StopRunning();
    GetAnimator().SetTrigger(Hash::LookAround);
}

void PlayerAnimator::PlayVictory() {
    // With a duration and a start of 0 this cuts to the first frame without any blending.
    CrossFadeBothLayers(Hash::Victory, 0, 0);
}
void PlayerAnimator::PlayLose() {
    CrossFadeBothLayers(Hash::Lose, 0, 0);
}
void PlayerAnimator::PlayStanding() {
    GetAnimator().Play(Hash::Standing);
}
void PlayerAnimator::PlayTakeDamage() {
    GetAnimator().Play(Hash::TakeDamage, HeadLayer());
}
void PlayerAnimator::ActivateHeadLayer() {
    GetAnimator().SetLayerWeight(HeadLayer(), 1);
}
void PlayerAnimator::DeactivateHeadLayer() {
    GetAnimator().SetLayerWeight(HeadLayer(), 0);
}
void PlayerAnimator::Enable() {
    GetAnimator().SetEnabled(true);
}
void PlayerAnimator::Disable() {
    GetAnimator().SetEnabled(false);
}

void PlayerAnimator::TriggerTakeScanner() {
    GetAnimator().SetTrigger(Hash::TakeScanner);
}
void PlayerAnimator::TriggerHideScanner() {
    GetAnimator().SetTrigger(Hash::HideScanner);
}
void PlayerAnimator::SetIsScanningBool(bool value) {
    GetAnimator().SetBool(Hash::IsScanning, value);
}
void PlayerAnimator::SetHasScannerBool(bool value) {
    GetAnimator().SetBool(Hash::HasScanner, value);
}

void PlayerAnimator::SetScannerCallbacks(Callback show, Callback hide) {
    _showScannerCallback = std::move(show);
    _hideScannerCallback = std::move(hide);
}

void PlayerAnimator::Hit() {
    Run(_hitCallback);
}
void PlayerAnimator::StepSound() {
    Run(_stepCallback);
}
void PlayerAnimator::ShowScanner() {
    Run(_showScannerCallback);
}
void PlayerAnimator::HideScanner() {
    Run(_hideScannerCallback);
}

void PlayerAnimator::OnAnimationEvent(std::string_view name) {
    // The names must match the clips' events to the letter, and an event with another name is
    // ignored.
    if (name == "Hit") Hit();
    if (name == "StepSound") StepSound();
    if (name == "ShowScanner") ShowScanner();
    if (name == "HideScanner") HideScanner();
}

// Writes both flags on each call, so that starting one gait ends the other: run is true and false,
// walk is false and true, standing is false twice.
void PlayerAnimator::SetGait(bool running, bool walking) {
    GetAnimator().SetBool(Hash::IsRunning, running);
    GetAnimator().SetBool(Hash::IsWalking, walking);
}

void PlayerAnimator::CrossFadeBothLayers(engine::NameHash state, float duration, float start) {
    for (const int layer : kBothLayers) GetAnimator().CrossFade(state, duration, layer, start);
}

int PlayerAnimator::HeadLayer() {
    return GetAnimator().LayerIndex("Head");
}

}  // namespace keyhole::characters
