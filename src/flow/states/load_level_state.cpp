/*
 * Prepares a round behind the loading screen. Enter clears the last round's results and requests
 * the level's scene; when that has loaded, SetupLevel finds the level's info, chooses the repair
 * items, fills the screen, places the units, gives the tracker its goals and moves on to the
 * power-ups. The side in gameMode decides how the units and goals are set. If the scene does not
 * load, the game returns to the lobby.
 */
#include "flow/states/load_level_state.h"

#include "characters/bots/enemy.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/player_parts.h"
#include "characters/units/game_config.h"
#include "characters/units/hunter_data.h"
#include "characters/units/players_configurator.h"
#include "core/input/game_inputs.h"
#include "core/input/input_handler.h"
#include "engine/render/material.h"
#include "flow/boot/loading_screen.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/scenes_loader.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "flow/wallet/player_data_storage.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "mechanics/repair/repair_items_holder.h"
#include "meta/analytics/analytics_service.h"
#include "meta/analytics/game_events_configurator.h"
#include "meta/skins/shop_data_storage.h"
#include "ui/arrows/closest_enemy_indicator.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/round/counter_view.h"
#include "ui/round/tasks_view.h"

namespace keyhole::flow {

namespace {

// The goals of a hunter's round: three catches pass it, out of five. A victim's round takes its
// goals from the chapter instead.
constexpr int kCatchesToPass = 3;
constexpr int kVictimsToCatch = 5;

}  // namespace

void LoadLevelState::Inject(engine::Injector& inject) {
    inject(_levels, _tracker, _configurator, _player, _cameras, _panels, _loadingScreen, _postProcessing, _config,
           _enemiesCounterView, _gameInputs, _scenesLoader, _powerUps, _progress, _analytics, _shop, _wallet);
}

void LoadLevelState::Enter(GameState* /*from*/) {
    _loadingScreen->SetActive(true);
    _postProcessing->Deactivate();
    ClearLevel();
    _scenesLoader->LoadScene(
        _levels->LoadLevelSceneName, [this] { SetupLevel(); }, [this] { Manager->ToLobby(); });
}

void LoadLevelState::Exit(GameState& /*to*/) {
    _loadingScreen->SetActive(false);
}

// Runs before the scene is requested, so that SetupLevel loads the new goals into an emptied
// tracker.
void LoadLevelState::ClearLevel() const {
    _tracker->Clear();
    // A result screen counts what the round earned, from here on.
    _wallet->ResetGameplayData();
}

void LoadLevelState::ActivatePostProcessing() const {
    _postProcessing->SelectGameplayProfile();
    _postProcessing->Activate();
}

void LoadLevelState::SetupLevel() {
    // The level's info exists only in the loaded scene, which must contain one, as it is
    // dereferenced at once. It is stored first because later states, the game-over one among them,
    // find the hunter through it.
    _levels->CurrentLevel = engine::GetWorld().GetScenes().FindFirst<GameplayLevelInfo>();
    const GameplayLevelInfo& level = *_levels->CurrentLevel;
    const LevelsSet& chapter = _progress->CurrentChapterSettings();
    // The items must be chosen before SetupScreen, which builds the task list and the arrows from
    // them.
    level.repairItemsHolder->SelectRandomItems(chapter.tasksToComplete);
    // These materials come from the chapter's settings and not from the scene, so an alpha changed
    // in an earlier round would carry over. One is fully opaque.
    for (const auto& material : chapter.ghostWallMaterials) material->color.a = 1;
    ActivatePostProcessing();
    SetupScreen(level);
    SetupUnits(level);

    if (gameMode == characters::UnitRole::Hunter) {
        _player->Input->ActivateRotation();
        // Comes after the selection and the screen's setup, which still need the items.
        level.repairItemsHolder->DisableAll();
        _tracker->Load(*level.playersHolder, kCatchesToPass, kVictimsToCatch);
    } else {
        _player->indicator->HideArrows();
        // Needs SetupUnits to have run, as the hunter is taken from the units loaded there. The
        // cast gives null for a hunter that is not an Enemy.
        _player->indicator->SetHunter(dynamic_cast<characters::Enemy*>(level.playersHolder->Hunter.Get()),
                                      level.hunter->icon);
        // The same number serves as both goals, so with four tasks in the chapter, the fourth one
        // both passes and completes the round.
        _tracker->Load(*level.playersHolder, chapter.tasksToComplete, chapter.tasksToComplete);
    }

    const meta::ItemCategory category = meta::ToItemCategory(gameMode);
    _analytics->SendEvent(meta::GameEventsConfigurator::LevelStartWithSkin(_shop->GetSelectedName(category), category));
    // Stays last: it leaves this state, and Exit then uncovers the level.
    Manager->StartPowerUps();
}

void LoadLevelState::SetupScreen(const GameplayLevelInfo& level) {
    const auto& tasks = level.repairItemsHolder->ItemsToRepair;
    const Ref panel = _panels->GetConcretePanel<ui::GamePanel>();
    // The panel outlives a round, so the previous tasks are removed before the new ones are added.
    panel->tasksView->Clear();
    panel->tasksView->LoadTasks(tasks);
    _powerUps->LoadView(panel->powerUpView);
    _gameInputs->SetActive(true);
    _player->indicator->Load(tasks, level.door, _player);
    _player->indicator->ChangeMode(ui::ArrowsDisplayMode::Multiple);
}

void LoadLevelState::SetupUnits(const GameplayLevelInfo& level) {
    PlayersHolder& units = *level.playersHolder;
    _player->isInvisible = false;
    // The role is set before the player is handed to the units, and later states read it to tell a
    // seeker from a hider.
    _player->role = gameMode;
    _configurator->Load(units);
    units.Load(*_enemiesCounterView, *_player, level.SpawnPoints(gameMode), *level.hunter, -1);
    _cameras->Switch(CameraName::Game);
    _configurator->Configure(gameMode);

    _player->StateMachine->Deactivate();
    _player->Appearance->ShowHands();
    _player->Appearance->HideGlow();
    _player->Movement->Construct(_config->sensitivity);
    // Reads alivePlayers, so it has to follow the loading of the units above.
    _enemiesCounterView->LoadItems(units.alivePlayers);
}

}  // namespace keyhole::flow
