/*
 * Offers the lobby's actions and keeps them from overlapping. The panel's buttons call StartHide,
 * StartSeek and OpenShop, which go through only while the flag is set and clear it once a scene
 * change begins. Entering the lobby sets the flag and leaving it clears it.
 */
#pragma once

#include "characters/units/unit_role.h"
#include "flow/states/game_state.h"

namespace keyhole::characters {
class Player;
}

namespace keyhole::core {
class GameInputs;
class InputHandler;
}  // namespace keyhole::core

namespace keyhole::mechanics {
class PowerUpsHolder;
}

namespace keyhole::meta {
class DailyRewards;
}

namespace keyhole::ui {
class MenuPanel;
class PanelsHolder;
class SettingsView;
}  // namespace keyhole::ui

namespace keyhole::flow {

class CamerasSwitcher;
class ChaptersLevelsDataHolder;
class ChaptersNavigation;
class LevelsManager;
class NewChapterUnlock;
class PlayerDataStorage;
class ScenesLoader;
class UnlockNewChapterTutorial;

/// The lobby. Entering it ends whatever was played before.
class MenuState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::Menu; }
    void Inject(engine::Injector& inject) override;
    // Needs Inject to have run, since it fetches the menu panel and wires its buttons.
    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

    /// Starts the carousel's level, if it is open and nothing else has been started yet.
    void LoadMenuLevel(characters::UnitRole role);
    /// Does nothing for a level that is not open.
    void LoadLevel(characters::UnitRole gameMode, int chapterIndex, int levelIndex);
    // Hiding is playing as the victim and seeking is playing as the hunter; both use the chapter
    // and level now selected in the lobby.
    void StartHide() { LoadMenuLevel(characters::UnitRole::Victim); }
    void StartSeek() { LoadMenuLevel(characters::UnitRole::Hunter); }
    // Ignored while another scene change is under way.
    void OpenShop();
    void OpenNotificationsPanel() const;

private:
    // Changes the flag and the panel's lock together, so that what can be pressed matches what the
    // handlers accept.
    void SetCanChangeScene(bool canChangeScene);

    // The pointers down to the daily rewards are filled by Inject and are null before it.
    ui::PanelsHolder* _panels = nullptr;
    ChaptersNavigation* _navigation = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    CamerasSwitcher* _cameras = nullptr;
    characters::Player* _player = nullptr;
    LevelsManager* _levels = nullptr;
    PlayerDataStorage* _wallet = nullptr;
    ScenesLoader* _scenesLoader = nullptr;
    core::GameInputs* _gameInputs = nullptr;
    core::InputHandler* _input = nullptr;
    UnlockNewChapterTutorial* _newChapterTutorial = nullptr;
    NewChapterUnlock* _newChapterUnlock = nullptr;
    ui::SettingsView* _settingsView = nullptr;
    mechanics::PowerUpsHolder* _powerUps = nullptr;
    meta::DailyRewards* _dailyRewards = nullptr;
    // Not injected but looked up in Initialize, so it is null until then.
    ui::MenuPanel* _panel = nullptr;
    // False until the first Enter, so neither a level nor the shop can be started from the buttons
    // before the lobby is ready.
    bool _canChangeScene = false;
};

}  // namespace keyhole::flow
