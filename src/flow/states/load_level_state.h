/*
 * Turns a chosen side and level into a round that is ready to start. The work spans two calls:
 * Enter requests the scene and returns, and SetupLevel completes the rest from the load's
 * callback. The caller has to choose the side and the level before switching to this state.
 */
#pragma once

#include "characters/units/unit_role.h"
#include "flow/states/game_state.h"

namespace keyhole::characters {
class Player;
class PlayersConfigurator;
class PostProcessingController;
struct GameConfigSO;
}  // namespace keyhole::characters

namespace keyhole::core {
class GameInputs;
}

namespace keyhole::mechanics {
class PowerUpsHolder;
}

namespace keyhole::meta {
class IAnalyticsService;
class ShopDataStorage;
}  // namespace keyhole::meta

namespace keyhole::ui {
class CounterView;
class PanelsHolder;
}  // namespace keyhole::ui

namespace keyhole::flow {

class GameplayLevelInfo;
class CamerasSwitcher;
class ChaptersLevelsDataHolder;
class GameResultTracker;
class LevelsManager;
class LoadingScreen;
class PlayerDataStorage;
class ScenesLoader;

/// Loads the chosen level and sets the round up for the chosen side.
class LoadLevelState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::LoadLevel; }
    void Inject(engine::Injector& inject) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

    // The side the player takes. MenuState writes it just before the switch, and it keeps its
    // value until the next write.
    characters::UnitRole gameMode = characters::UnitRole::Victim;

private:
    void ClearLevel() const;
    void ActivatePostProcessing() const;
    // Valid only once the level's scene is loaded; it ends by moving on to the next state.
    void SetupLevel();
    // Expects the level's repair items to be selected already.
    void SetupScreen(const GameplayLevelInfo& level);
    // Has to run before the tracker is loaded, which is given the same units.
    void SetupUnits(const GameplayLevelInfo& level);

    // This pointer and those below are null until Inject has run.
    LevelsManager* _levels = nullptr;
    GameResultTracker* _tracker = nullptr;
    characters::PlayersConfigurator* _configurator = nullptr;
    characters::Player* _player = nullptr;
    CamerasSwitcher* _cameras = nullptr;
    ui::PanelsHolder* _panels = nullptr;
    LoadingScreen* _loadingScreen = nullptr;
    characters::PostProcessingController* _postProcessing = nullptr;
    characters::GameConfigSO* _config = nullptr;
    ui::CounterView* _enemiesCounterView = nullptr;
    core::GameInputs* _gameInputs = nullptr;
    ScenesLoader* _scenesLoader = nullptr;
    mechanics::PowerUpsHolder* _powerUps = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    meta::IAnalyticsService* _analytics = nullptr;
    meta::ShopDataStorage* _shop = nullptr;
    PlayerDataStorage* _wallet = nullptr;
};

}  // namespace keyhole::flow
