/*
 * Carries a won round from the saved result to the way back to the lobby. Enter stores the
 * progress and stages the character at once, then CountVictory follows after kScreenDelay, credits
 * the keys and moves the skin on. The result screen comes last, either directly or once the
 * new-item unlocker reports that it has finished. _resultData is made in Enter, goes through
 * PickKey and is read when the panel is configured, so these steps must keep their order.
 */
#include "flow/states/results/victory_state.h"

#include "characters/player/player.h"
#include "characters/player/player_presentation.h"
#include "core/audio/audio_controller.h"
#include "flow/keys/victory_keys_accrue.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/chapters_navigation.h"
#include "flow/progress/levels_progression_storage.h"
#include "flow/results/game_result_player_setup.h"
#include "flow/results/result_panel_configurator.h"
#include "flow/rewards/result_screen_offers.h"
#include "flow/round/exit_room.h"
#include "flow/states/game_states_manager.h"
#include "meta/analytics/analytics_service.h"
#include "meta/progression/new_item_unlocker.h"
#include "ui/panels/panels_holder.h"
#include "ui/results/result_panels.h"

namespace keyhole::flow {

namespace {

// Waited on both paths to the result screen, also when no skin screen came before it.
constexpr float kAfterSkinScreenDelay = 0.2f;
constexpr float kLobbyDelay = 0.75f;

}  // namespace

void VictoryState::Inject(engine::Injector& inject) {
    ResultState::Inject(inject);
    inject(_multiplierReward, _keysAccrue, _victories, _navigation);
}

// The handlers are set once for the life of the state, not for each win, so those that may be
// called late ask the manager whether this state is still the current one.
void VictoryState::Initialize(GameStatesManager& manager) {
    ResultState::Initialize(manager);
    _panel = _panels->GetConcretePanel<ui::VictoryPanel>(ui::PanelName::Victory);
    const auto leave = [this] {
        // TryLeave lets one way out through, so a second press, or one after the offer was taken,
        // starts no second flight of coins.
        if (TryLeave()) FlyTaskCoinsAndLeave(*_panel->noThanksCoinsAnimationPoints, kLobbyDelay);
    };
    _panel->SetButtonsHandlers([this] { TryTakeOffer(); }, leave);
    _multiplierReward->LoadCallbacks(
        [this] {
            if (Manager->IsIn(Name())) Manager->ToLobby();
        },
        [] {});
    _newItemUnlocker->SetFinishedCallback([this] {
        if (Manager->IsIn(Name())) ActivateResultScreenDelayed();
    });
}

ui::ResultPanel& VictoryState::Screen() const {
    return *_panel;
}

ResultScreenOffer& VictoryState::Offer() const {
    return *_multiplierReward;
}

void VictoryState::Enter(GameState* /*from*/) {
    _analytics->TrackFinishLevelProgression(meta::GameResult::Win);
    // Read before SaveCompletedLevel records this win; afterwards a first win could not be told
    // from a replay. Exit passes the answer to NextLevel.
    _currentLevelWasCompletedPreviously = _progress->IsCurrentLevelCompleted();
    _navigation->TryUnlockNewChapter();
    _progress->SaveCompletedLevel();
    _panels->HideAll();
    ConfigureAndShowPlayerPresentation();
    _resultData = CreateConfigureResultData();
    tween::After(this, kScreenDelay, [this] { CountVictory(); });
}

void VictoryState::ConfigureAndShowPlayerPresentation() const {
    core::AudioController::Instance->PlayOneShot(core::AudioType::Win);
    core::AudioController::Instance->StopTimerSound();
    if (IsSeeking()) {
        // A hunter celebrates on the spot where the round ended, while a victim is moved to the
        // exit room and seen through that room's camera.
        _stage->Place(_player->GetTransform(), _player->role);
        _presentation->Victory();
        _stage->ShowFromTheFront();
    } else {
        const ExitRoom& room = *_levels->CurrentLevel->exitRoom;
        room.ShowCamera();
        _stage->Place(*room.startMovePoint, _player->role);
        _presentation->PlayStanding();
        _presentation->PlayElevatorAnimation(room);
    }
}

void VictoryState::PickKey() {
    _keysAccrue->TryAccrue(_resultData, _player->role);
}

void VictoryState::CountVictory() {
    PickKey();
    const bool levelJustPassed = _victories->TryCompleteLevel(meta::ToItemCategory(_player->role));
    UpdateSkinView(levelJustPassed);
    // The unlocker is asked only when this win completed a step. If it enters, the result screen
    // waits for the finished callback set in Initialize.
    if (levelJustPassed && _newItemUnlocker->CanEnter(true)) {
        _newItemUnlocker->Enter();
    } else {
        ActivateResultScreenDelayed();
    }
}

void VictoryState::ActivateResultScreenDelayed() {
    const auto show = [this] {
        // Locked before it appears, and configured only once it is on view.
        _panel->Lock();
        _panel->Show();
        _configurator->Configure(*_panel, _resultData);
    };
    tween::After(this, kAfterSkinScreenDelay, show).SetRealTime(false);
}

void VictoryState::Exit(GameState& /*to*/) {
    ClearStage();
    tween::Kill(_newItemUnlocker);
    // Uses the flag taken in Enter, since the level has been saved as completed by now.
    _progress->NextLevel(_currentLevelWasCompletedPreviously);
    FinishLevel("victory_level_finished");
}

}  // namespace keyhole::flow
