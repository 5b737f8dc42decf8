/*
 * Builds one object for each state that can be entered, and moves between them by exit, then
 * enter. The current state then gets a tick every frame.
 */
#include "characters/unwired/bot_rig/state_machine.h"

#include "characters/unwired/bot_rig/states_ai.h"
#include "engine/render/renderer.h"

namespace keyhole::characters {

void StateMachine::Initialize(ControllerAI& controller, StateMachineStateName first) {
    using enum StateMachineStateName;
    // Idle gets no entry: it is just the name held before the first switch.
    _states[Wandering] = std::make_unique<WanderingStateAI>(controller);
    _states[LookAround] = std::make_unique<LookAroundStateAI>(controller);
    _states[LookBackCheckHunter] = std::make_unique<LookBackCheckHunterStateAI>(controller);
    _states[RunFromHunter] = std::make_unique<RunFromHunterStateAI>(controller);
    _states[RunToHunter] = std::make_unique<RunToHunterStateAI>(controller);
    _states[DiedState] = std::make_unique<DiedStateAI>(controller);
    Switch(first);
}

void StateMachine::Switch(StateMachineStateName name) {
    // Looked up before anything changes, so a name without a state throws while the old state
    // still stands.
    StateMachineState* next = _states.at(name).get();
    if (CurrentState) CurrentState->Exit(name);
    CurrentState = next;
    // The new name is stored before the state enters, and the old one is handed over as the place
    // it came from.
    CurrentState->Enter(std::exchange(currentStateName, name));
    Log::Info("{}", engine::EnumName(name));
    if (auto* marker = GetComponentInChildren<engine::Renderer>()) marker->tint = CurrentState->GetColor();
}

void StateMachine::OnFrame() {
    if (CurrentState) CurrentState->Tick();
}

}  // namespace keyhole::characters
