#pragma once

#include "core/state_machine/anim_state_machine.h"

namespace keyhole::characters {

/// Decides what input the player answers to.
class PlayerStateMachine : public core::AnimStateMachine {
public:
    void Run();
    /// Looking around and ready to move.
    void Idle();
    /// Only looking around.
    void Deactivate();
    void Die();
};

}  // namespace keyhole::characters
