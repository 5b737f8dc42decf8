#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

class GameStatesManager;

enum class GameStateName {
    LoadLevel,
    Menu,
    Gameplay,
    GameOver,
    CompleteStep,
    Victory,
    StartGameTransition,
    Seek,
    Hide,
    StartSeekGameplay,
    StartHideGameplay,
    Tutorial,
    StartGamePowerUpsSelection,
    TimeIsUpGameOver,
    ContinueGameplay,
    Shop,
    Initial,
    TutorialVictory
};

/// One stage of the game's flow: a component beside the manager. The tweens and delayed calls that have the state as
/// their target end when it is left, so that a jump out of it leaves nothing behind.
class GameState : public engine::Component {
public:
    virtual GameStateName Name() const = 0;
    /// Once, when the game starts.
    virtual void Initialize(GameStatesManager& manager) { Manager = &manager; }
    /// `from` is none for the first state.
    virtual void Enter(GameState* from) = 0;
    virtual void Exit(GameState& to) = 0;
    virtual void Tick() {}
    virtual void FixedTick() {}
    virtual void LateTick() {}

protected:
    GameStatesManager* Manager = nullptr;
};

}  // namespace keyhole::flow
