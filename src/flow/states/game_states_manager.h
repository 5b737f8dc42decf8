/*
 * Offers the rest of the game one place to ask which state is current and to request another.
 * Initialize has to run before OnStart, which pushes initialState and finds it only among the
 * registered states. After that, frame calls reach the top state alone.
 */
#pragma once

#include <map>

#include "flow/states/game_state.h"

namespace keyhole::meta {
class IAdvertisingService;
}

namespace keyhole::flow {

/// The game's state machine. A switch runs the old state's Exit and the new one's Enter before it returns.
class GameStatesManager : public engine::Component {
public:
    static inline Ref<GameStatesManager> Instance;

    void Fields(engine::FieldVisitor& field) override { field("initialState", initialState); }
    void Inject(engine::Injector& inject) override { inject.Optional(_ads); }
    /// Registers the states on its object.
    void Initialize();

    // Replaces the top and leaves the rest: with Gameplay below Shop, a switch to Menu gives
    // Gameplay below Menu. Naming the current state exits and enters it again.
    void SwitchState(GameStateName newState);
    void PushState(GameStateName stateName);
    // Needs two states on the stack; with fewer it logs an error and stays.
    void PopState();
    /// Also from the middle of an ad, which is called off.
    void ToLobby();

    GameState* CurrentState() const { return _stateStack.empty() ? nullptr : _stateStack.back(); }
    // Looks at the top only: a state covered by a pushed one does not count, and an empty stack
    // gives false.
    bool IsIn(GameStateName stateName) const { return CurrentState() && CurrentState()->Name() == stateName; }
    GameState* FindState(GameStateName stateName) const;
    template <class T>
    T* GetState(GameStateName stateName) const {
        // Null both for an unregistered name and for a state of another type.
        return dynamic_cast<T*>(FindState(stateName));
    }

    void StartGame() { SwitchState(GameStateName::Gameplay); }
    void LoadLevel() { SwitchState(GameStateName::LoadLevel); }
    void Win() { SwitchState(GameStateName::Victory); }
    void Lose() { SwitchState(GameStateName::GameOver); }
    void LoseTimeIsUp() { SwitchState(GameStateName::TimeIsUpGameOver); }
    void StartHideGameplay() { SwitchState(GameStateName::StartHideGameplay); }
    void StartSeekGameplay() { SwitchState(GameStateName::StartSeekGameplay); }
    void StartTutorial() { SwitchState(GameStateName::Tutorial); }
    void StartPowerUps() { SwitchState(GameStateName::StartGamePowerUpsSelection); }
    void ContinueGameplay() { SwitchState(GameStateName::ContinueGameplay); }
    void TutorialWin() { SwitchState(GameStateName::TutorialVictory); }

    GameStateName initialState = GameStateName::Initial;

private:
    void OnStart() override { PushState(initialState); }
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    GameState* NeedState(GameStateName stateName) const;
    static void Leave(GameState& state, GameState& to);

    meta::IAdvertisingService* _ads = nullptr;
    // The last element is the current state. The pointers are borrowed from components on the same
    // object.
    std::vector<GameState*> _stateStack;
    std::map<GameStateName, GameState*> _statesDictionary;
};

}  // namespace keyhole::flow
