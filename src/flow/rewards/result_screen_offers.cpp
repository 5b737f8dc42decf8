/*
 * Runs the ad offers of the victory, time-is-up and game over screens. The shared base locks the
 * screen when the ad starts, locks it again and calls Grant when the ad pays, and unlocks it when
 * it does not. Each offer supplies its screen, its button and its grant, and reports back through
 * the callbacks, in some cases after a pause.
 */
#include "flow/rewards/result_screen_offers.h"

#include "core/saving/data_saver.h"
#include "flow/levels/levels_manager.h"
#include "flow/results/result_panel_configurator.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/panels/panels_holder.h"
#include "ui/results/result_panels.h"
#include "ui/rewards/currency_sender_animation_config.h"

namespace keyhole::flow {

namespace {

constexpr float kAfterFlightDelay = 0.1f;
constexpr float kMultiplierSkipDelay = 0.75f;
constexpr float kAfterKeyDelay = 0.5f;

template <class T>
T& PanelOf(const ui::PanelsHolder& panels) {
    return *Ref(panels.GetConcretePanel<T>());
}

mechanics::ConsumableUpdateData KeyForAd() {
    return ResultScreenReward(mechanics::ConsumableType::Key, 1, true);
}

}  // namespace

void ResultScreenOffer::Reset() {
    _isTaken = false;
    // Drops a callback still waiting in a delay, so it cannot fire after the reset.
    tween::Kill(this);
}

void ResultScreenOffer::StartShowVideoAction() {
    _isTaken = true;
    Screen().Lock();
    DeactivateButton();
}

void ResultScreenOffer::GetReward() {
    // The end of the reveal may have unlocked it behind the ad.
    Screen().Lock();
    Grant();
}

void ResultScreenOffer::SkipReward() {
    // Unlocks before the callback, so whatever the callback does to the screen comes last.
    Reopen();
    NegativeCallback();
}

void ResultScreenOffer::Reopen() {
    _isTaken = false;
    Screen().Unlock();
}

void VictoryMultiplierReward::Inject(engine::Injector& inject) {
    ResultScreenOffer::Inject(inject);
    inject(_configurator, _consumables);
    _flight.Inject(inject, ui::CurrencySenderAnimationConfig::kCoinsId);
}

ui::Panel& VictoryMultiplierReward::Screen() const {
    return PanelOf<ui::VictoryPanel>(*Panels);
}

void VictoryMultiplierReward::DeactivateButton() const {
    PanelOf<ui::VictoryPanel>(*Panels).StopMultiplier();
}

void VictoryMultiplierReward::Grant() {
    auto& panel = PanelOf<ui::VictoryPanel>(*Panels);
    // Groups the saves made until the end of this method, for the coins and the key belong to one
    // reward.
    const core::DataSaver::Together together;
    // Multiplies the final sum, not CoinsForLevel, which may still be climbing: a multiplier of 3
    // on 109 sends 327. A flight that is cut short pays but never reaches PositiveCallback.
    _flight.Send(panel.GetMultiplier() * _configurator->LevelCoinsReward(), *panel.multiplyCoinsAnimationPoints,
                 [this] { tween::After(this, kAfterFlightDelay, PositiveCallback); });
    _consumables->Picked.Raise(KeyForAd());
}

// Replaces the base version to hold the callback back for a moment; the screen is unlocked
// meanwhile, and Reset can still cancel the wait.
void VictoryMultiplierReward::SkipReward() {
    Reopen();
    tween::After(this, kMultiplierSkipDelay, NegativeCallback);
}

void TimeIsUpContinueGameplayReward::Inject(engine::Injector& inject) {
    ResultScreenOffer::Inject(inject);
    inject(_levels);
}

ui::Panel& TimeIsUpContinueGameplayReward::Screen() const {
    return PanelOf<ui::TimeIsUpPanel>(*Panels);
}

void TimeIsUpContinueGameplayReward::DeactivateButton() const {
    PanelOf<ui::TimeIsUpPanel>(*Panels).DeactivateRewardButton();
}

void TimeIsUpContinueGameplayReward::Grant() {
    // Counted before the callback, so that whatever continues the round already sees the new
    // count.
    _levels->IncrementContinueCount();
    PositiveCallback();
}

void GameOverGetKeyReward::Inject(engine::Injector& inject) {
    ResultScreenOffer::Inject(inject);
    inject(_wallet);
}

ui::Panel& GameOverGetKeyReward::Screen() const {
    return PanelOf<ui::GameOverPanel>(*Panels);
}

void GameOverGetKeyReward::DeactivateButton() const {
    PanelOf<ui::GameOverPanel>(*Panels).DeactivateRewardButton();
}

void GameOverGetKeyReward::Grant() {
    // The key is in the wallet before the pause, so a Reset during it cancels only the callback.
    _wallet->AddConsumable(KeyForAd());
    tween::After(this, kAfterKeyDelay, PositiveCallback);
}

}  // namespace keyhole::flow
