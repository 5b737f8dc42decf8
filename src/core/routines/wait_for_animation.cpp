/*
 * Times a wait by the length of the animator's state, and hides an object after such a wait.
 */
#include "core/routines/wait_for_animation.h"

#include "engine/animation/animator.h"

namespace keyhole::core {

Routine WaitForAnimation(Ref<engine::Animator> animator) {
    co_await NextFrame();
    // Read only after the frame has passed, so that it measures the state current by then.
    co_await Seconds(animator->CurrentStateLength());
}

Routine HideAfterAnimation::HideLater() {
    co_await WaitForAnimation(GetComponent<engine::Animator>());
    SetActive(false);
}

}  // namespace keyhole::core
