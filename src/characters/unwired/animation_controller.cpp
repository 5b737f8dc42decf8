/*
 * Passes triggers, states and parameters to one animator, and adds callbacks and snapshots on top.
 * The callback variants first start the animation, then leave a routine waiting on the animator. A
 * snapshot taken here can be handed back to Load, which replays it layer by layer.
 */
#include "characters/unwired/animation_controller.h"

#include "core/routines/wait_for_animation.h"
#include "core/state_machine/animator_extension.h"

namespace keyhole::characters {

void AnimationController::OnCreated() {
    // An animator set in the field wins; the search only fills an empty one.
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void AnimationController::SetTrigger(engine::NameHash trigger, bool resetAll) {
    core::AnimatorExtension::SetTrigger(*animator, trigger, resetAll);
}

void AnimationController::PlayRandom(engine::NameHash state, int layer, float duration) {
    animator->CrossFade(state, duration, layer, Random::Value());
}

void AnimationController::SetTriggerWithCallback(engine::NameHash trigger, Callback callback, bool resetAll) {
    SetTrigger(trigger, resetAll);
    // The callback moves into the routine, which owns it for as long as the wait lasts.
    StartRoutine(CallAfterAnimation(std::move(callback)));
}

void AnimationController::PlayWithCallback(engine::NameHash state, int layer, float normalizedTime, Callback callback) {
    Play(state, layer, normalizedTime);
    StartRoutine(CallAfterAnimation(std::move(callback)));
}

Routine AnimationController::CallAfterAnimation(Callback callback) {
    co_await core::WaitForAnimation(animator);
    // An empty callback is allowed: the wait runs and nothing follows.
    if (callback) callback();
}

std::vector<AnimationSnapshot> AnimationController::GetAnimationSnapshots() const {
    std::vector<AnimationSnapshot> snapshots;
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        const engine::Animator::StateInfo state = animator->CurrentState(layer);
        snapshots.push_back({layer, state.name, state.normalizedTime});
    }
    return snapshots;
}

void AnimationController::Load(const std::vector<AnimationSnapshot>& snapshots) {
    // Each entry names its own layer, so layers that the list lacks play on undisturbed.
    for (const auto& [layer, state, time] : snapshots) Play(state, layer, time);
}

}  // namespace keyhole::characters
