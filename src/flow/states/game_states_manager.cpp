/*
 * Moves between registered states, keeping them on a stack whose top is the current one. A target
 * is looked up before anything is left, so an unknown name logs an error and changes nothing.
 * Leaving goes through Leave, and Enter comes after the stack is up to date.
 */
#include "flow/states/game_states_manager.h"

#include "meta/ads/advertising_service.h"

namespace keyhole::flow {

void GameStatesManager::Initialize() {
    Instance = this;
    for (GameState* state : GetObject().GetComponents<GameState>()) {
        state->Initialize(*this);
        // The first state with a name keeps it; a second one has been initialized but cannot be
        // reached by name.
        if (!_statesDictionary.emplace(state->Name(), state).second)
            Log::Error("Two states are named {}", engine::EnumName(state->Name()));
    }
}

void GameStatesManager::SwitchState(GameStateName newState) {
    GameState* next = NeedState(newState);
    if (!next) return;
    GameState* previous = CurrentState();
    if (previous) {
        // Exit runs with the old state still on top, Enter with the new one there, so CurrentState
        // differs between the two.
        Leave(*previous, *next);
        _stateStack.pop_back();
    }
    _stateStack.push_back(next);
    next->Enter(previous);
}

void GameStatesManager::PushState(GameStateName stateName) {
    GameState* next = NeedState(stateName);
    if (!next) return;
    GameState* previous = CurrentState();
    // The state below gets its Exit here though it stays on the stack, and PopState later calls
    // its Enter again.
    if (previous) Leave(*previous, *next);
    _stateStack.push_back(next);
    next->Enter(previous);
}

void GameStatesManager::PopState() {
    if (_stateStack.size() < 2) return Log::Error("Can't pop states, only one in stack.");
    GameState* top = CurrentState();
    GameState* below = _stateStack[_stateStack.size() - 2];
    Leave(*top, *below);
    _stateStack.pop_back();
    below->Enter(top);
}

void GameStatesManager::ToLobby() {
    if (_ads) _ads->CancelRunningAd();
    SwitchState(GameStateName::Menu);
}

GameState* GameStatesManager::FindState(GameStateName stateName) const {
    const auto found = _statesDictionary.find(stateName);
    return found == _statesDictionary.end() ? nullptr : found->second;
}

void GameStatesManager::OnFrame() {
    if (GameState* state = CurrentState()) state->Tick();
}

void GameStatesManager::OnFixedStep() {
    if (GameState* state = CurrentState()) state->FixedTick();
}

void GameStatesManager::OnLateFrame() {
    if (GameState* state = CurrentState()) state->LateTick();
}

GameState* GameStatesManager::NeedState(GameStateName stateName) const {
    GameState* state = FindState(stateName);
    if (!state) Log::Error("Can't find the state named {}", engine::EnumName(stateName));
    return state;
}

void GameStatesManager::Leave(GameState& state, GameState& to) {
    // Before Exit, so that the kill does not end tweens which Exit itself starts on the state.
    tween::Kill(&state);
    // A fault in one state must not keep the game in it.
    engine::Guarded(engine::EnumName(state.Name()), [&] { state.Exit(to); });
}

}  // namespace keyhole::flow
