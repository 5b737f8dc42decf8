/*
 * Splits the move into a round between a component, which handles the camera and the wait, and a
 * state, which decides what follows. The event between them keeps the component free of any
 * knowledge of game states.
 */
#pragma once

#include "flow/states/game_state.h"

namespace keyhole::flow {

class CamerasSwitcher;

/// Shows the game's camera and gives it time to arrive.
class StartGameTransition : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("duration", duration); }
    void Inject(engine::Injector& inject) override { inject(_cameras); }

    void Activate();

    // Raised once for each Activate whose wait runs to its end.
    Event<> Finished;
    // In seconds, counted from the camera switch.
    float duration = 1;

private:
    Routine FinishLater();

    CamerasSwitcher* _cameras = nullptr;
};

// Enters the transition and hands over to the game when it finishes.
class StartGameTransitionState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::StartGameTransition; }
    void Inject(engine::Injector& inject) override { inject(_transition); }
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

private:
    StartGameTransition* _transition = nullptr;
    Subscription _finished;
};

// Does nothing on entry or exit; it only gives the manager a state of this name.
class CompleteStepState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::CompleteStep; }
    void Enter(GameState* /*from*/) override {}
    void Exit(GameState& /*to*/) override {}
};

}  // namespace keyhole::flow
