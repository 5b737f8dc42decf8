/*
 * Each request for a change of the player's state only sets one trigger on the state machine; no
 * state object is touched here.
 */
#include "characters/player/player_state_machine.h"

#include "core/constants/hashes.h"

namespace keyhole::characters {

void PlayerStateMachine::Run() {
    SetTrigger(core::AnimatorHash::Run);
}
void PlayerStateMachine::Idle() {
    SetTrigger(core::AnimatorHash::Idle);
}
void PlayerStateMachine::Deactivate() {
    SetTrigger(core::AnimatorHash::Deactivate);
}
void PlayerStateMachine::Die() {
    SetTrigger(core::AnimatorHash::Die);
}

}  // namespace keyhole::characters
