/*
 * Returns the game to its lobby and starts a level or the shop from there. A single flag guards
 * the scene changes: the first accepted press clears it and locks the panel, so a second press
 * cannot start another load. LoadLevel hands the side and the level over before it switches,
 * because the loading state reads them on entry.
 */
#include "flow/states/menu_state.h"

#include "characters/player/player_parts.h"
#include "core/input/game_inputs.h"
#include "core/input/input_handler.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/scenes_loader.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/chapters_navigation.h"
#include "flow/states/game_states_manager.h"
#include "flow/states/load_level_state.h"
#include "flow/tutorial/unlock_new_chapter_tutorial.h"
#include "flow/wallet/player_data_storage.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "meta/gifts/daily_rewards.h"
#include "ui/lobby/menu_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/settings/settings_view.h"

namespace keyhole::flow {

using characters::UnitRole, ui::PanelName;

void MenuState::Inject(engine::Injector& inject) {
    inject(_panels, _navigation, _progress, _cameras, _player, _levels, _wallet, _scenesLoader, _gameInputs, _input,
           _newChapterTutorial, _newChapterUnlock, _settingsView, _powerUps, _dailyRewards);
}

void MenuState::Initialize(GameStatesManager& manager) {
    GameState::Initialize(manager);
    // The panel is fetched and its buttons are wired once, here and not in Enter, so coming back
    // to the lobby does not repeat it.
    _panel = _panels->GetConcretePanel<ui::MenuPanel>(PanelName::Menu);
    const auto openSettings = [this] { _settingsView->SetActive(true); };
    _panel->SetupButtonsClickHandlers([this] { StartHide(); }, [this] { StartSeek(); }, [this] { OpenShop(); },
                                      [this] { OpenNotificationsPanel(); }, openSettings);
    _panel->SetUnlockClickHandler([this] { _newChapterUnlock->TryUnlockChapter(); });
}

void MenuState::Enter(GameState* /*from*/) {
    _dailyRewards->RefreshAvailability();
    _powerUps->ClearPowerUps();
    _scenesLoader->UnloadCurrentScene();
    _cameras->Switch(CameraName::Menu);
    _wallet->ResetGameplayData();
    _gameInputs->SetActive(false);
    _input->DeactivateInput();

    _panels->SwitchPanels({PanelName::Menu});
    _navigation->LoadCurrentChapter();
    // Buttons are released only now, with the panel switched in and the current chapter loaded.
    SetCanChangeScene(true);

    _player->Appearance->Clear();
    // A finished round leaves the player's object inactive. It is shown again here, but with its
    // input and state machine off, so it only stands in the lobby.
    _player->SetActive(true);
    _player->StateMachine->Deactivate();
    _player->Sounds->Reset();
    _newChapterTutorial->TryActivate();
}

void MenuState::Exit(GameState& /*to*/) {
    constexpr float kCloseWindowsDelay = 0.05f;
    _canChangeScene = false;
    // Must come before the delayed closing below, which would otherwise be cancelled along with
    // the rest.
    tween::KillAll();
    _panels->HidePanels({PanelName::Menu});
    tween::After(this, kCloseWindowsDelay, [this] {
        _dailyRewards->CloseView();
        _settingsView->SetActive(false);
    });
}

void MenuState::LoadMenuLevel(UnitRole role) {
    // The flag is checked on this path only; a direct call of LoadLevel does not look at it.
    if (_canChangeScene) LoadLevel(role, _navigation->CurrentChapterIndex, _panel->GetLevelIndex());
}

void MenuState::LoadLevel(UnitRole gameMode, int chapterIndex, int levelIndex) {
    // Checked before the lock is taken, or a closed level would leave the panel locked with
    // nothing loading.
    if (!_progress->IsLevelUnlocked(chapterIndex, levelIndex)) return;
    SetCanChangeScene(false);
    // LoadLevelState reads this as it sets the level up, so it must be written before the switch.
    Manager->GetState<LoadLevelState>(GameStateName::LoadLevel)->gameMode = gameMode;
    _levels->UpdateLoadLevelName(chapterIndex, levelIndex);
    _levels->SetLevel(chapterIndex, levelIndex);
    _progress->UpdateCurrentLevelsPosition(chapterIndex, levelIndex);
    Manager->LoadLevel();
}

void MenuState::OpenShop() {
    if (!_canChangeScene) return;
    SetCanChangeScene(false);
    // The lock is held while the scene loads. Success leaves the lobby; the second callback
    // releases the buttons, so that the player can try again.
    _scenesLoader->LoadScene(
        "Shop", [this] { Manager->SwitchState(GameStateName::Shop); }, [this] { SetCanChangeScene(true); });
}

void MenuState::OpenNotificationsPanel() const {
    // No scene changes here, so the flag is not consulted.
    _panels->ShowPanels({PanelName::Notifications});
}

void MenuState::SetCanChangeScene(bool canChangeScene) {
    _canChangeScene = canChangeScene;
    canChangeScene ? _panel->Unlock() : _panel->Lock();
}

}  // namespace keyhole::flow
