#pragma once

#include "flow/states/game_state.h"

namespace keyhole::ui {
class PanelsHolder;
}

namespace keyhole::flow {

class LoadingScreen;
class ScenesLoader;
class TutorialController;

/// Goes on to the lobby, or on a first run to the tutorial.
class InitialGameState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::Initial; }
    void Inject(engine::Injector& inject) override;
    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

private:
    ui::PanelsHolder* _panels = nullptr;
    LoadingScreen* _loadingScreen = nullptr;
    TutorialController* _tutorial = nullptr;
    ScenesLoader* _scenesLoader = nullptr;
};

}  // namespace keyhole::flow
