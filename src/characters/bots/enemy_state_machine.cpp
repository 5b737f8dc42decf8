/*
 * Turns orders to a bot into triggers and bools of its state graph. An order that concerns another
 * unit hands the target to the state object first and fires the trigger after it, so the target is
 * already there when the graph enters the state.
 */
#include "characters/bots/enemy_state_machine.h"

#include "characters/bots/states/pursuit_states.h"

namespace keyhole::characters {

namespace {

constexpr engine::NameHash kIsReleased{"IsReleased"};
constexpr engine::NameHash kIsFrozen{"IsFrozen"};

}  // namespace

void EnemyStateMachine::Activate() {
    SetBool(kIsReleased, true);
    SetTrigger(core::AnimatorHash::Activate);
}

void EnemyStateMachine::Run() {
    SetBool(kIsReleased, true);
    SetTrigger(core::AnimatorHash::Run);
}

void EnemyStateMachine::Idle() {
    // A bot that is held, then frozen and thawed is still held, since Unfreeze leaves this bool
    // alone.
    SetBool(kIsReleased, false);
    SetTrigger(core::AnimatorHash::Idle);
}

void EnemyStateMachine::Freeze() {
    SetBool(kIsFrozen, true);
    SetTrigger(core::AnimatorHash::Freeze);
}

void EnemyStateMachine::Unfreeze() {
    SetBool(kIsFrozen, false);
    SetTrigger(core::AnimatorHash::Unfreeze);
}

void EnemyStateMachine::Pursuit(Unit& target) {
    Ref(GetState<PursuitEnemyState>())->target = &target;
    SetTrigger(core::AnimatorHash::Pursuit);
}

void EnemyStateMachine::LookAround(Unit& target) {
    Ref(GetState<LookAroundHunterState>())->target = &target;
    LookAround();
}

}  // namespace keyhole::characters
