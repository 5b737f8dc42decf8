/*
 * Connects an animator's state objects to the character's component. Initialize gives each one
 * this machine and files it by type; the state entered last then gets the fixed ticks, and a Clear
 * when the component is disabled.
 */
#include "core/state_machine/anim_state_machine.h"

#include "core/state_machine/animator_extension.h"

namespace keyhole::core {

void AnimStateMachine::Initialize() {
    GetAnimator().keepStateWhenInactive = true;
    _states.clear();
    for (AnimStateMachineState* state : GetAnimator().GetBehaviours<AnimStateMachineState>()) {
        state->Initialize(*this);
        // The dereference makes typeid yield the object's actual class, which is the key GetState
        // looks up. A second object of the same class replaces the first.
        _states[typeid(*state)] = state;
    }
}

void AnimStateMachine::SetController(Asset<engine::AnimatorGraph> controller) {
    GetAnimator().SetGraph(controller);
    // The former state belonged to the replaced graph and must not be ticked again.
    currentAnimState = nullptr;
    Initialize();
}

void AnimStateMachine::SetTrigger(engine::NameHash trigger, bool resetAll) {
    AnimatorExtension::SetTrigger(GetAnimator(), trigger, resetAll);
}

void AnimStateMachine::SetBool(engine::NameHash name, bool value) {
    GetAnimator().SetBool(name, value);
}

void AnimStateMachine::Reset() {
    SetTrigger("Reset");
}

void AnimStateMachine::FixedTick() {
    if (currentAnimState) currentAnimState->FixedTick();
}

void AnimStateMachine::OnDisabled() {
    if (currentAnimState) currentAnimState->Clear();
}

engine::Animator& AnimStateMachine::GetAnimator() {
    if (!_stateMachine) _stateMachine = GetComponent<engine::Animator>();
    return *_stateMachine;
}

}  // namespace keyhole::core
