/*
 * Switches to the game's camera, waits, and then starts the game through an event that the state
 * listens to.
 */
#include "flow/unwired/start_game_transition.h"

#include "flow/cameras/cameras_switcher.h"
#include "flow/states/game_states_manager.h"

namespace keyhole::flow {

void StartGameTransition::Activate() {
    _cameras->Switch(CameraName::Game);
    StartRoutine(FinishLater());
}

Routine StartGameTransition::FinishLater() {
    co_await Seconds(duration);
    Finished.Raise();
}

void StartGameTransitionState::Enter(GameState* /*from*/) {
    // Subscribes before activating, so that the event can't be raised with nobody listening,
    // however short the duration.
    _finished = _transition->Finished.Subscribe([this] { Manager->StartGame(); });
    _transition->Activate();
}

void StartGameTransitionState::Exit(GameState& /*to*/) {
    // Once the state is left, a wait still running can no longer start the game through this
    // subscription.
    _finished.Dispose();
}

}  // namespace keyhole::flow
