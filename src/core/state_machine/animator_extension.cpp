/*
 * Adds trigger resets and random starting points to plain animator calls.
 */
#include "core/state_machine/animator_extension.h"

#include "engine/engine.h"

namespace keyhole::core::AnimatorExtension {

void SetTrigger(engine::Animator& animator, engine::NameHash trigger, bool resetAll) {
    // The reset has to come first, or it could clear the trigger just set.
    if (resetAll) ResetAllTriggers(animator);
    animator.SetTrigger(trigger);
}

void ResetAllTriggers(engine::Animator& animator) {
    animator.ResetAllTriggers();
}

void PlayRandom(engine::Animator& animator, engine::NameHash state, std::span<const int> layers) {
    // Drawn once, so that the layers all start from the same point.
    const float start = Random::Value();
    if (layers.empty()) return animator.Play(state, 0, start);
    // The list is cut by its length: three entries for an animator with two layers leave the first
    // two.
    for (const int layer : layers.first(std::min<std::size_t>(layers.size(), animator.LayerCount()))) {
        animator.Play(state, layer, start);
    }
}

void RandomTransitionTo(engine::Animator& animator, engine::NameHash state, float duration) {
    animator.CrossFade(state, duration, 0, Random::Value());
}

}  // namespace keyhole::core::AnimatorExtension
