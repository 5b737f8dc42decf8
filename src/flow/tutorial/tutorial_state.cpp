/*
 * Runs one tutorial part as a small round of its own, with the screen, the level and the player
 * set up for the part's role. Enter prepares everything before it starts the controller's steps,
 * and the last step calls back into ActivateEnemies. From then on events drive it: a dropped key
 * changes the hint, and the tracker's win hands over to the manager. Exit undoes the setup,
 * starting with the subscriptions.
 */
#include "characters/bots/enemy.h"
#include "characters/bots/enemy_state_machine.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/player_parts.h"
#include "characters/units/game_config.h"
#include "characters/units/hunter_data.h"
#include "characters/units/players_configurator.h"
#include "core/events/gameplay_events.h"
#include "core/input/game_inputs.h"
#include "core/input/input_handler.h"
#include "engine/scene/scene.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/keys/keys_give_away.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "flow/tutorial/tutorial_controller.h"
#include "flow/tutorial/tutorial_panel.h"
#include "flow/tutorial/tutorial_states.h"
#include "mechanics/repair/kinds/archive_items.h"
#include "mechanics/repair/kinds/general_items.h"
#include "mechanics/repair/repair_items_holder.h"
#include "meta/gifts/daily_rewards.h"
#include "ui/arrows/closest_enemy_indicator.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/round/counter_view.h"
#include "ui/round/gameplay_select_power_ups_view.h"
#include "ui/round/tasks_view.h"

namespace keyhole::flow {

namespace {

constexpr int kPlayerPoint = 0;
constexpr int kVictimTasks = 2;
constexpr int kHunterCatches = 3;

}  // namespace

void TutorialState::Inject(engine::Injector& inject) {
    inject(_tutorial, _tutorialPanel, _panels, _gameInputs, _gameplayEvents, _player, _configurator, _postProcessing,
           _config, _cameras, _levels, _tracker, _keysGiveAway, _dailyRewards);
}

void TutorialState::Enter(GameState* /*from*/) {
    SetupScreen();
    _postProcessing->SelectGameplayProfile();
    _postProcessing->Activate();
    _cameras->Switch(CameraName::Game);

    // Taken from the loaded scenes and dereferenced at once, so one of them must hold a
    // GameplayLevelInfo.
    _levels->CurrentLevel = engine::GetWorld().GetScenes().FindFirst<GameplayLevelInfo>();
    GameplayLevelInfo& level = *_levels->CurrentLevel;
    // Set before SetupLevel and SetupPlayer: the spawn points, the configurator and the hints all
    // go by the player's role.
    _player->role = _tutorial->CurrentPlayerRole();
    _player->Appearance->Clear();
    _player->SetActive(true);
    SetupLevel(level);
    SetupPlayer();
    if (IsSeeking()) {
        // Only the graph is replaced here; the bots are activated later, when the Play step
        // begins.
        for (const auto& bot : level.playersHolder->Enemies)
            bot->StateMachine->SetController(_tutorial->victimsStateMachine);
    }

    _tutorial->Construct(*_tutorialPanel, [this] { ActivateEnemies(); });
    // Comes after the setup because it may call ActivateEnemies right away: the step is not reset
    // between parts, so a part entered with stepIndex at Play has no looking or walking steps to
    // wait for.
    _tutorial->EnterStep();
    _keysGiveAway->Reset();
    _keysGiveAway->StartTimer();
    _subscriptions += _tracker->Won.Subscribe([this] { Manager->TutorialWin(); });
    _subscriptions +=
        _gameplayEvents->KeyDropped.Subscribe([this] { _tutorialPanel->ShowLastTaskText(_player->role); });

    if (!IsSeeking()) {
        // A part played as the victim has no hunter in pursuit, and ActivateEnemies passes over
        // inactive bots.
        level.playersHolder->Hunter->SetActive(false);
        _player->indicator->ChangeMode(ui::ArrowsDisplayMode::Multiple);
    }
}

void TutorialState::SetupScreen() const {
    ui::GamePanel& screen = RoundScreen();
    _panels->HideAll();
    // On a second start the gifts open by themselves; they can wait for the lobby.
    _dailyRewards->CloseView();
    screen.Show();
    screen.HideTimer();
    screen.gameplaySelectPowerUpsView->SetActive(false);
    screen.counterView->SetActive(false);
    screen.DisableLevelPassedText();
    // Runs before Enter has set the player's role, which is why IsSeeking asks the tutorial
    // instead.
    IsSeeking() ? screen.HideTasks() : screen.ShowTasks();
    _gameInputs->SetActive(true);
    // The second step brings a stick of its own.
    _gameInputs->HideMoveJoystick();
    _player->Input->ActivateRotation();
    _tutorialPanel->Show();
}

void TutorialState::SetupLevel(GameplayLevelInfo& level) const {
    ui::GamePanel& screen = RoundScreen();
    mechanics::RepairItemsHolder& tasks = *level.repairItemsHolder;
    if (IsSeeking()) {
        tasks.DisableAll();
    } else {
        // The choice must be made before ItemsToRepair is read, here for the task list and below
        // for the arrows.
        tasks.SelectSpecificItems<mechanics::ElectricityRepairItem, mechanics::ArchiveTentaclesRepairItem>();
        screen.tasksView->LoadTasks(tasks.ItemsToRepair);
    }

    PlayersHolder& units = *level.playersHolder;
    units.Load(*screen.counterView, *_player, level.SpawnPoints(_player->role), *level.hunter, kPlayerPoint);
    _configurator->Load(units);
    _configurator->Configure(_player->role);

    const int total = IsSeeking() ? kHunterCatches : kVictimTasks;
    // The first number is one short of the total: 2 and 3 for a hunter, 1 and 2 for a victim.
    _tracker->Load(units, total - 1, total);
    if (IsSeeking()) {
        // A hunter has no tasks and no door to be led to, so the arrows get neither.
        _player->indicator->Load({}, nullptr, _player);
    } else {
        _player->indicator->Load(tasks.ItemsToRepair, level.door, _player);
    }
    screen.counterView->LoadItems(units.alivePlayers);
}

void TutorialState::SetupPlayer() const {
    _player->Appearance->ShowHands();
    _player->Appearance->HideGlow();
    _player->Movement->Construct(_config->sensitivity);
    _player->StateMachine->Idle();
    // Cleared for both roles, so that a victim keeps no attack from an earlier part; only a
    // hunter's is activated again.
    _player->Attack->Clear();
    if (IsSeeking()) {
        _player->Attack->Activate();
    } else {
        _player->isInvisible = true;
    }
}

void TutorialState::ActivateEnemies() const {
    for (const auto& bot : _levels->CurrentLevel->playersHolder->Enemies) {
        if (bot->GetObject().IsActive()) bot->StateMachine->Activate();
    }
    _tutorialPanel->ShowStartText(_player->role);
}

void TutorialState::Exit(GameState& /*to*/) {
    // Goes first, so that nothing in the teardown below can still report a win or change a hint.
    _subscriptions.Clear();
    // Also calls off a step still waiting in its pause, which would otherwise begin after the
    // state has been left.
    _tutorial->ExitStep();
    _tracker->Clear();
    _player->indicator->HideArrowsAndDeactivate();
    _postProcessing->TurnOff();
    RoundScreen().Hide();
    _tutorialPanel->Hide();
    _player->Input->DeactivateInput();
    // ExitStep hides the hint but not the stick that the walking step brought, so a part left
    // early needs this.
    _gameInputs->HideMoveInvisibleJoystick();
    _gameInputs->SetActive(false);
}

ui::GamePanel& TutorialState::RoundScreen() const {
    return *Ref(_panels->GetConcretePanel<ui::GamePanel>(ui::PanelName::Game));
}

bool TutorialState::IsSeeking() const {
    return _tutorial->CurrentPlayerRole() == characters::UnitRole::Hunter;
}

}  // namespace keyhole::flow
