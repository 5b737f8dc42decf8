/*
 * Runs the timed part of a round. BeginPlay subscribes to the tracker's result, shows the game
 * panel and starts the timer; Exit drops those subscriptions and stops the timer, the player and
 * the living bots. GameplayState adds the keys, the counters and the power-up lesson, while
 * ContinueGameplayState first has to wake the units that an earlier Exit stopped. The two also
 * differ in where running out of time leads.
 */
#include "flow/states/gameplay_states.h"

#include "characters/bots/enemy_parts.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/player_parts.h"
#include "core/input/input_handler.h"
#include "engine/platform/input.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/keys/keys_give_away.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "mechanics/portals/portals_transition.h"
#include "mechanics/power_ups/power_up.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "mechanics/power_ups/power_ups_tutorial.h"
#include "meta/analytics/analytics_service.h"
#include "ui/arrows/closest_enemy_indicator.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/round/gameplay_select_power_ups_view.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::flow {

void TimedPlayState::Inject(engine::Injector& inject) {
    inject.Named("GameplayTimer", _timer);
    inject(_panels, _tracker, _analytics, _player, _portals);
}

void TimedPlayState::Exit(GameState& /*to*/) {
    _portals->Arrive();
    // BeginPlay adds to this list on each entry, so a subscription left here would switch states a
    // second time in a later round.
    _outcome.Clear();
    _timer->Deactivate();
    _player->Input->DeactivateInput();
    // The screen stays up for a moment after a loss, when a press would waste a power-up.
    _panels->GetConcretePanel<ui::GamePanel>()->gameplaySelectPowerUpsView->SetActive(false);
    _player->StateMachine->Deactivate();
    _player->indicator->HideArrowsAndDeactivate();
    _player->SetActive(false);
    for (const auto& bot : PlayersHolder::Instance->Enemies) {
        // Only living bots are put to idle; a dead one keeps the state it is in.
        if (bot->isAlive) bot->StateMachine->Idle();
    }
}

ui::GamePanel& TimedPlayState::BeginPlay(int seconds, GameStateName whenTimeIsUp) {
    _outcome += _tracker->Won.Subscribe([this] { Manager->Win(); });
    // The state for a time-out is captured by value, because this handler runs long after
    // BeginPlay has returned.
    _outcome += _tracker->Lost.Subscribe([this, whenTimeIsUp] {
        // The cause is read when the loss fires. Time leads to the caller's choice, and a loss
        // with another cause goes to GameOver.
        Manager->SwitchState(_tracker->LoseCause == LoseCause::Time ? whenTimeIsUp : GameStateName::GameOver);
    });

    ui::GamePanel& panel = *Ref(_panels->GetConcretePanel<ui::GamePanel>());
    panel.Show();
    panel.gameplaySelectPowerUpsView->SetActive(true);
    // A hunter has nothing to repair: the level's setup disables the repair items for that side.
    if (IsSeeking()) panel.HideTasks();
    // The minutes are fixed text and the seconds are padded to two digits, so 20 shows as 00:20
    // and 7 as 00:07.
    _timer->Activate(seconds, [](int left) { return fmt::format("00:{:02}", left); });
    return panel;
}

void TimedPlayState::TrackStartEvent() const {
    _analytics->TrackStartLevelProgression(_player->role);
}

bool TimedPlayState::IsSeeking() const {
    return _player->role == characters::UnitRole::Hunter;
}

void GameplayState::Inject(engine::Injector& inject) {
    TimedPlayState::Inject(inject);
    inject(_levels, _keysGiveAway, _powerUpsTutorial);
}

void GameplayState::Enter(GameState* /*from*/) {
    _levels->IncrementTotalGamesPlayed();
    TrackStartEvent();
    ui::GamePanel& panel = BeginPlay(_timer->time, GameStateName::TimeIsUpGameOver);
    panel.ResetVictimsCounter();
    panel.EnableLevelPassedText();
    if (IsSeeking()) panel.ShowHunterStartText();
    _keysGiveAway->StartTimer();
}

void GameplayState::Exit(GameState& to) {
    TimedPlayState::Exit(to);
    DeactivatePowerUpsTutorial(to);
}

void GameplayState::DeactivatePowerUpsTutorial(const GameState& to) const {
    // Victory alone counts as a win here. Each other target, the time-up screen included, stops
    // the lesson as a lost round does.
    to.Name() == GameStateName::Victory ? _powerUpsTutorial->VictoryStop() : _powerUpsTutorial->GameOverStop();
}

void GameplayState::Tick() {
    _keysGiveAway->TryAddKeyToVictim();
    if (engine::GetInput().WasPressed(engine::Key::K)) _keysGiveAway->GetKey();
}

void ContinueGameplayState::Inject(engine::Injector& inject) {
    TimedPlayState::Inject(inject);
    inject(_postProcessing, _powerUps, _cameras);
}

void ContinueGameplayState::Enter(GameState* /*from*/) {
    constexpr int kExtraSeconds = 20;
    // Must come before BeginPlay, which shows the game panel; the other way round, that panel
    // would be hidden too.
    _panels->HideAll();
    BeginPlay(kExtraSeconds, GameStateName::GameOver);
    for (const auto& bot : PlayersHolder::Instance->Enemies) {
        bot->StateMachine->Activate();
        // Activating alone is not enough for a hunter, which also has to be set running again.
        if (bot->role == characters::UnitRole::Hunter) bot->StateMachine->Run();
    }

    // Exit switched off the player's object, input and state machine, so each is brought back
    // here, movement and rotation separately.
    _player->SetActive(true);
    _player->Input->ActivateMovement();
    _player->Input->ActivateRotation();
    _player->StateMachine->Idle();
    if (IsSeeking()) {
        _player->Attack->Activate();
        _player->indicator->HideArrows();
    } else {
        _player->indicator->Activate();
        // The door arrow is tried only for a player who already holds the key when the extra
        // seconds begin.
        if (_player->HasKey) _player->indicator->TryShowDoorArrow();
        _powerUps->CreatePowerUp(_powerUps->GetTemplate(mechanics::PowerUpType::Invisibility), *_player);
    }
    // The time-up screen used its own camera and turned the post-processing off on leaving, so
    // both are put back for play.
    _cameras->Switch(CameraName::Game);
    _postProcessing->SelectGameplayProfile();
    _postProcessing->Activate();
}

void ContinueGameplayState::OnDisabled() {
    // The state can be disabled while another one is current, or while Manager is null. The closed
    // game is reported only when these extra seconds are being played.
    if (Manager && Manager->IsIn(Name())) _analytics->TrackFinishLevelProgression("game_closed");
}

}  // namespace keyhole::flow
