#pragma once

#include "core/state_machine/anim_state_machine_state.h"

namespace keyhole::core {
struct InputResult;
}

namespace keyhole::characters {

class Player;

/// A state of the player listens to the input that it answers to, for as long as it lasts.
class PlayerState : public core::AnimStateMachineState {
public:
    void Initialize(core::AnimStateMachine& machine) override;
    void Clear() override { _input.Clear(); }
    void UnSubscribe() override { Clear(); }

protected:
    void ListenToLooking();

    Ref<Player> Controller;
    Subscriptions _input;
};

/// Only looking around.
class DeactivatedPlayerState : public PlayerState {
public:
    void OnStateEnter() override;
    void OnStateExit() override;
};

class IdlePlayerState : public PlayerState {
public:
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    void StartMove();
};

class RunPlayerState : public PlayerState {
public:
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    void Move(const core::InputResult& result);
    void StopRun();
};

class DeathPlayerState : public PlayerState {
public:
    void OnStateEnter() override;
    void OnStateExit() override;
};

}  // namespace keyhole::characters
