#pragma once

#include "characters/bots/conditions/change_state_condition.h"

namespace keyhole::characters {

class ControllerAI;

enum class StateMachineStateName {
    Idle,
    Wandering,
    LookAround,
    LookBackCheckHunter,
    RunFromHunter,
    RunToHunter,
    DiedState
};

/// A state of the rig: a plain object, where the game's bots have a graph.
class StateMachineState {
public:
    explicit StateMachineState(ControllerAI& controller) : Controller(controller) {}
    virtual ~StateMachineState() = default;

    /// What marks a bot in this state.
    virtual Color GetColor() const = 0;
    virtual void Enter(StateMachineStateName /*from*/) {}
    virtual void Exit(StateMachineStateName /*to*/) {}
    virtual void Tick() {}

    bool TryChangeState() { return ChangeStateConditions.TryChangeState(); }
    void ResetConditions() { ChangeStateConditions.ResetAll(); }

protected:
    ControllerAI& Controller;
    ConditionList ChangeStateConditions;
};

/// Runs the rig's states, and tints the renderer below it with the colour of the current one.
class StateMachine : public engine::Component {
public:
    void Initialize(ControllerAI& controller, StateMachineStateName first);
    void Switch(StateMachineStateName name);

    StateMachineStateName currentStateName = StateMachineStateName::Idle;
    StateMachineState* CurrentState = nullptr;

private:
    void OnFrame() override;

    std::map<StateMachineStateName, std::unique_ptr<StateMachineState>> _states;
};

}  // namespace keyhole::characters
