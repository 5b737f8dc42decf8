/*
 * Two game states share the tutorial between them: one for playing a level, one for what follows
 * it. Both hold plain pointers that start null, so injection has to come before the first entry.
 * The second stages a scene chosen by the player's role, brings up its screen after a delay, and
 * on the button press goes either to the lobby or, once the next scene has loaded, back into the
 * tutorial. The pair can therefore run several times in a row.
 */
#pragma once

#include "characters/units/unit_role.h"
#include "flow/states/game_state.h"

namespace keyhole::characters {
class Player;
class PlayerPresentation;
class PlayersConfigurator;
class PostProcessingController;
struct GameConfigSO;
}  // namespace keyhole::characters

namespace keyhole::core {
class GameInputs;
struct GameplayEvents;
}  // namespace keyhole::core

namespace keyhole::meta {
class DailyRewards;
}

namespace keyhole::ui {
class GamePanel;
class PanelsHolder;
}  // namespace keyhole::ui

namespace keyhole::flow {

class CamerasSwitcher;
class GameplayLevelInfo;
class GameResultPlayerSetup;
class GameResultTracker;
class KeysGiveAway;
class LevelsManager;
class LoadingScreen;
class ScenesLoader;
class TutorialController;
class TutorialPanel;

/// A tutorial level in play, once its scene has loaded. It has no timer and no hunter, so it can't be lost.
class TutorialState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::Tutorial; }
    void Inject(engine::Injector& inject) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

private:
    // Drops every handler held in `_subscriptions` at once, so that none kept there is called
    // while the state is disabled.
    void OnDisabled() override { _subscriptions.Clear(); }
    void SetupScreen() const;
    void SetupLevel(GameplayLevelInfo& level) const;
    void SetupPlayer() const;
    void ActivateEnemies() const;
    ui::GamePanel& RoundScreen() const;
    bool IsSeeking() const;

    TutorialController* _tutorial = nullptr;
    TutorialPanel* _tutorialPanel = nullptr;
    ui::PanelsHolder* _panels = nullptr;
    core::GameInputs* _gameInputs = nullptr;
    core::GameplayEvents* _gameplayEvents = nullptr;
    characters::Player* _player = nullptr;
    characters::PlayersConfigurator* _configurator = nullptr;
    characters::PostProcessingController* _postProcessing = nullptr;
    const characters::GameConfigSO* _config = nullptr;
    CamerasSwitcher* _cameras = nullptr;
    LevelsManager* _levels = nullptr;
    GameResultTracker* _tracker = nullptr;
    KeysGiveAway* _keysGiveAway = nullptr;
    meta::DailyRewards* _dailyRewards = nullptr;
    // Handlers stored here live no longer than the state stays enabled; one kept elsewhere would
    // miss the clearing in OnDisabled.
    Subscriptions _subscriptions;
};

/// The end of a tutorial level: its cut-scene, and a button that leads on.
class TutorialVictoryState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::TutorialVictory; }
    void Inject(engine::Injector& inject) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

private:
    void ShowHunterVictory() const;
    void ShowEscape() const;
    // Not const, unlike the two scene methods, because the click handler it installs calls
    // Continue, which isn't const.
    void ShowScreen();
    void Continue();

    // The state owns none of these. Enter follows several of them without a null check, so Inject
    // must have run by then.
    TutorialController* _tutorial = nullptr;
    ui::PanelsHolder* _panels = nullptr;
    characters::Player* _player = nullptr;
    characters::PlayerPresentation* _presentation = nullptr;
    GameResultPlayerSetup* _stage = nullptr;
    LevelsManager* _levels = nullptr;
    ScenesLoader* _scenes = nullptr;
    LoadingScreen* _loadingScreen = nullptr;
};

}  // namespace keyhole::flow
