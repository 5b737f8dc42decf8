/*
 * The states of the rig, each with a marker colour and its own timers or turns. The machine keeps
 * one object per state for good, so fields outlive a visit; whatever must start afresh has to be
 * reset on entry or exit.
 */
#pragma once

#include "characters/unwired/bot_rig/state_machine.h"

namespace keyhole::characters {

// Walks in directions that the sensor offers, and checks its conditions for leaving at every tick.
class WanderingStateAI : public StateMachineState {
public:
    explicit WanderingStateAI(ControllerAI& controller);
    Color GetColor() const override { return {0, 1, 0, 1}; }
    void Enter(StateMachineStateName from) override;
    void Exit(StateMachineStateName to) override;
    void Tick() override;

    // Drawn at construction, so the first visit has a delay too.
    float TimeToRunToHunter = 0;
    bool CanLookAround = false;

private:
    // Zero makes the first tick choose a direction. Entering does not reset it, so a later visit
    // goes on with what was left.
    float _changeDirectionTime = 0;
};

// Flees, choosing a new way as often as wandering does; the reset on entry makes it react at once.
class RunFromHunterStateAI : public StateMachineState {
public:
    using StateMachineState::StateMachineState;
    Color GetColor() const override { return {1, 0, 0, 1}; }
    void Enter(StateMachineStateName /*from*/) override { _changeDirectionTime = 0; }
    void Tick() override;

private:
    float _changeDirectionTime = 0;
};

// Heads for the hunter's position, refreshed at a fixed interval and not every frame.
class RunToHunterStateAI : public StateMachineState {
public:
    using StateMachineState::StateMachineState;
    Color GetColor() const override { return {0, 0, 1, 1}; }
    void Enter(StateMachineStateName from) override;
    void Tick() override;

private:
    float _changeDirectionTime = 0;
};

class LookBackCheckHunterStateAI : public StateMachineState {
public:
    using StateMachineState::StateMachineState;
    Color GetColor() const override { return {1, 0, 1, 1}; }
    void Enter(StateMachineStateName from) override;
    // Without this, glances cut short by another switch could still complete and force a state
    // change.
    void Exit(StateMachineStateName /*to*/) override { _glances.Kill(); }

private:
    Tween _glances;
};

class LookAroundStateAI : public StateMachineState {
public:
    using StateMachineState::StateMachineState;
    Color GetColor() const override { return {1, 0.92f, 0.016f, 1}; }
    void Enter(StateMachineStateName from) override;
    void Exit(StateMachineStateName to) override;

private:
    Tween _turn;
    // Kept so that leaving the state can stop the routine, which runs on the controller.
    RoutineHandle _rotation;
};

class IdleStateAI : public StateMachineState {
public:
    using StateMachineState::StateMachineState;
    Color GetColor() const override { return {0.5f, 0.5f, 0.5f, 1}; }
};

// Has no tick, so it never checks conditions; only a switch from elsewhere leads out.
class DiedStateAI : public StateMachineState {
public:
    using StateMachineState::StateMachineState;
    Color GetColor() const override { return {1, 1, 1, 1}; }
};

}  // namespace keyhole::characters
