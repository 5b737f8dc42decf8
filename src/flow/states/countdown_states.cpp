/*
 * Runs the countdown before a round, for a hiding and for a seeking player. Enter starts the timer
 * and gives out what is allowed during the wait; the end of the timer asks the manager for
 * Gameplay, which brings control back through Exit to Release. The victims start moving during the
 * countdown in both variants, while the hunter's attack is switched on only in Release.
 */
#include "flow/states/countdown_states.h"

#include "characters/bots/enemy_parts.h"
#include "characters/player/player_parts.h"
#include "core/audio/audio_controller.h"
#include "core/input/input_handler.h"
#include "flow/keys/keys_give_away.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "mechanics/portals/portals_transition.h"
#include "ui/arrows/closest_enemy_indicator.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/round/counter_view.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::flow {

namespace {

using core::AudioType, ui::PanelName;

void Play(AudioType sound) {
    core::AudioController::Instance->PlayOneShot(sound);
}

void ReleaseVictims() {
    for (const auto& bot : PlayersHolder::Instance->Enemies) {
        if (bot->role == characters::UnitRole::Victim) bot->StateMachine->Activate();
    }
}

}  // namespace

void CountdownState::Inject(engine::Injector& inject) {
    inject.Named("StartGameplayTimer", _timer);
    inject(_panels, _player, _keysGiveAway, _portals);
}

void CountdownState::Exit(GameState& to) {
    // Ends the link to the timer before anything else, so that a later finish cannot start the
    // game from a state already left.
    _finished.Dispose();
    _timer->Deactivate();
    _panels->HidePanels({PanelName::StartGame});
    // Gameplay alone leads to Release. On a jump to Menu, for instance, the portals and the arrows
    // are put in order instead.
    if (to.Name() == GameStateName::Gameplay) return Release();
    _portals->Arrive();
    _player->indicator->HideArrowsAndDeactivate();
}

void CountdownState::StartCountdown() {
    _panels->ShowPanels({PanelName::StartGame});
    _finished = _timer->Finished.Subscribe([this] { Manager->StartGame(); });
    // The label is one above the value given: 2 shows as "3" and 0 as "1", so the countdown does
    // not end on a zero.
    _timer->Activate([](int seconds) { return std::to_string(seconds + 1); });
}

void StartHideGameplayState::Enter(GameState* /*from*/) {
    StartCountdown();
    const Ref panel = _panels->GetConcretePanel<ui::GamePanel>();
    panel->Show();
    panel->HideTimer();
    panel->ShowTasks();
    panel->ResetVictimsCounter();
    panel->counterView->Show();
    ReleaseVictims();

    Play(AudioType::TimerStartVictim);
    _player->Input->ActivateMovement();
    _player->Input->ActivateRotation();
    _player->StateMachine->Idle();
    _player->indicator->ShowArrow();
    Play(AudioType::BreathAll);
    Play(AudioType::TimerStartHunter);
    _keysGiveAway->Reset();
}

void StartHideGameplayState::Release() {
    // The holder keeps its hunter as a plain Unit, hence the cast. It is used unchecked, so this
    // state needs a round loaded with a hunter bot.
    const Ref hunter = dynamic_cast<characters::Enemy*>(PlayersHolder::Instance->Hunter.Get());
    hunter->Attack->Activate();
    hunter->StateMachine->Run();
    hunter->Sound->Activate();
}

void StartSeekGameplayState::Enter(GameState* /*from*/) {
    constexpr float kVictimsDelay = 1;
    StartCountdown();
    Play(AudioType::TimerStartHunter);
    _player->Input->ActivateRotation();
    _player->indicator->Deactivate();
    Ref(_panels->GetConcretePanel<ui::GamePanel>())->counterView->Show();
    // The call has this state as its target, so leaving within the second cancels it and the
    // victims are not released. The countdown must therefore outlast kVictimsDelay.
    tween::After(this, kVictimsDelay, [] {
        Play(AudioType::BreathAll);
        ReleaseVictims();
    });
}

void StartSeekGameplayState::Release() {
    _player->Input->ActivateMovement();
    _player->Input->ActivateRotation();
    _player->Attack->Activate();
    _player->indicator->HideArrows();
    _player->StateMachine->Idle();
    _keysGiveAway->Reset();
    Play(AudioType::TimerStartVictim);
}

}  // namespace keyhole::flow
