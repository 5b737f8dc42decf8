#pragma once

#include <span>

#include "engine/animation/animator.h"

namespace keyhole::core::AnimatorExtension {

/// With `resetAll`, the last trigger of a frame wins, save over those that the graph calls urgent.
void SetTrigger(engine::Animator& animator, engine::NameHash trigger, bool resetAll);
void ResetAllTriggers(engine::Animator& animator);
/// Plays the state from one random point, on the given layers as far as the animator has them, or else on layer 0.
void PlayRandom(engine::Animator& animator, engine::NameHash state, std::span<const int> layers = {});
/// Cross-fades to a random point of the state, over a fraction of its length.
void RandomTransitionTo(engine::Animator& animator, engine::NameHash state, float duration);

}  // namespace keyhole::core::AnimatorExtension
