/*
 * Fills the moment before the countdown with an offer of a power-up for an ad, or passes straight
 * through. Enter goes on at once when the role's power-up tutorial is due or a skip was asked for;
 * otherwise the offer waits for a choice. Each path ends in StartCountdown, which picks the
 * gameplay state by role, and Exit then loads the round's power-up buttons. A reward is stored
 * before that, in AdsWatchedHandler.
 */
#include "flow/states/start_game_power_ups_selection_state.h"

#include "characters/player/player.h"
#include "flow/states/game_states_manager.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "mechanics/power_ups/power_ups_reward.h"
#include "mechanics/power_ups/power_ups_tutorial.h"
#include "meta/ads/advertising_service.h"
#include "meta/analytics/game_events_configurator.h"
#include "ui/panels/game_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/panels/start_game_power_up_panel.h"
#include "ui/round/gameplay_select_power_ups_view.h"

namespace keyhole::flow {

void StartGamePowerUpsSelectionState::Inject(engine::Injector& inject) {
    inject(_reward, _offer, _player, _powerUps, _storage, _panels, _tutorial, _ads);
}

void StartGamePowerUpsSelectionState::Enter(GameState* /*from*/) {
    _offer->Unlock();
    Buttons().HideBackground();
    // Reads the flag and clears it in one step. After CanSkip, this entry sees true and the next
    // one false, so the offer returns. A skip also passes over the tutorial.
    const bool skipped = std::exchange(_canSkip, false);
    if (!skipped && !_tutorial->IsCompleted(_player->role)) {
        Buttons().HideAllButtons();
        _tutorial->Construct(Buttons(), _player->role);
        _tutorial->Start();
        return StartCountdown();
    }

    Buttons().ShowAllButtons();
    if (skipped) return StartCountdown();
    const auto choose = [this](mechanics::PowerUpType type) { WatchAdForReward(type); };
    _offer->Show();
    // The last argument moves on without any reward, as StartGame itself grants nothing.
    _offer->Load(_reward->GetSetupPowerUpButtonModels(_powerUps->templates, _player->role, choose),
                 [this] { StartGame(); });
}

void StartGamePowerUpsSelectionState::Exit(GameState& /*to*/) {
    _offer->Hide();
    std::function<void()> nextStep;
    // Left empty when the tutorial is done, so the buttons then have no step to advance.
    if (!_tutorial->IsCompleted(_player->role)) nextStep = [this] { _tutorial->NextStep(); };
    Buttons().Load(_reward->GetSetupPowerUpButtonModels(*_player, *_powerUps, Buttons(), nextStep));
}

void StartGamePowerUpsSelectionState::WatchAdForReward(mechanics::PowerUpType type) {
    const std::string placement = "get_booster_" + meta::AnalyticsEventsExtension::ToAnalyticEvent(type);
    // If no ad can be shown, the offer stays unlocked and the player can choose again.
    if (!_ads->TryShowRewarded([this](bool isSucceed) { AdsWatchedHandler(isSucceed); }, placement)) return;
    _selectedReward = type;
    _offer->Lock();
}

void StartGamePowerUpsSelectionState::AdsWatchedHandler(bool isSucceed) {
    if (isSucceed) _storage->AddPowerUp(_selectedReward, 1);
    // A failed ad also leads to the countdown, just without the power-up. The reward is kept even
    // if the state has been left meanwhile, but the round is then not started from here.
    if (Manager->IsIn(Name())) StartGame();
}

void StartGamePowerUpsSelectionState::StartGame() {
    constexpr float kCountdownDelay = 0.5f;
    _offer->Hide();
    tween::After(this, kCountdownDelay, [this] { StartCountdown(); });
}

void StartGamePowerUpsSelectionState::StartCountdown() {
    _player->role == characters::UnitRole::Hunter ? Manager->StartSeekGameplay() : Manager->StartHideGameplay();
}

ui::GameplaySelectPowerUpsView& StartGamePowerUpsSelectionState::Buttons() const {
    return *Ref(_panels->GetConcretePanel<ui::GamePanel>())->gameplaySelectPowerUpsView;
}

}  // namespace keyhole::flow
