#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Animator;
}

namespace keyhole::core {

/// Waits one frame, so that a trigger can take effect, and then for the length of the animator's current state.
Routine WaitForAnimation(Ref<engine::Animator> animator);

/// Deactivates its object when the animation that starts with it has played.
class HideAfterAnimation : public engine::Component {
private:
    void OnEnabled() override { StartRoutine(HideLater()); }
    Routine HideLater();
};

}  // namespace keyhole::core
