/*
 * Holds what the result screens share: the data they show, the progress towards a new skin, the
 * offer, the way out and the closing of the level. Derived states supply the panel through
 * Screen() and the reward through Offer(). The leaving flag ties the steps together: TryLeave sets
 * it, the offer and the coins' flight check it, and ClearStage resets it for the next visit.
 */
#include "flow/states/results/result_state.h"

#include "characters/effects/post_processing_controller.h"
#include "characters/player/player.h"
#include "characters/player/player_presentation.h"
#include "flow/boot/loading_screen.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/results/result_panel_configurator.h"
#include "flow/rewards/result_screen_offers.h"
#include "flow/round/game_result_tracker.h"
#include "flow/states/game_states_manager.h"
#include "meta/ads/advertising_service.h"
#include "meta/progression/new_item_unlocker.h"
#include "meta/progression/unlock_item_controller.h"
#include "ui/results/game_result_reward_view.h"
#include "ui/results/result_panels.h"
#include "ui/rewards/currency_sender_animation_config.h"

namespace keyhole::flow {

void ResultState::Inject(engine::Injector& inject) {
    inject(_player, _presentation, _postProcessing, _analytics, _newItemUnlocker, _panels, _levels, _progress, _stage,
           _configurator, _advertising, _unlockItemController, _loadingScreen, _tracker);
    _flight.Inject(inject, ui::CurrencySenderAnimationConfig::kNoThanksCoinsId);
}

ConfigureResultData ResultState::CreateConfigureResultData() const {
    // The key fields are left to the caller, as they depend on how the round ended.
    return {.TotalTasksCount = _tracker->TotalTasksCount,
            .HasAdditionalGoal = _progress->IsCurrentChapterHasAdditionalGoal(),
            .HasKeysOnGround = _progress->IsCurrentChapterHasKeysOnGround()};
}

void ResultState::UpdateSkinView(bool levelJustPassed) const {
    ui::GameResultRewardView& view = *Screen().resultRewardView;
    _unlockItemController->Setup(_player->role);
    if (!_newItemUnlocker->CanEnter(levelJustPassed)) {
        view.HideSkinContainer();
        return;
    }
    // Has to precede the two reads below, which take the skin and its fill from the loaded item.
    _unlockItemController->Load(levelJustPassed);
    const meta::UnlockItemPresentation skin = _unlockItemController->Presentation();
    const core::FloatRange fill = _unlockItemController->UpdateFillData();
    // A passed level starts the bar at the old fill, and otherwise it shows the reached one: for a
    // range of 0.4 to 0.6, that is 0.4 and 0.6.
    view.LoadSkinWithProgression(skin.fill, skin.background, levelJustPassed ? fill.min : fill.max);
    view.ShowSkinContainer();
    // After a victory, the unlock screen's own bar moves into this place.
    levelJustPassed ? view.HideSkinView() : view.ShowSkinView();
}

bool ResultState::IsSeeking() const {
    return _player->role == characters::UnitRole::Hunter;
}

void ResultState::TryTakeOffer() {
    // Once the player is leaving or the offer is taken, a further press does nothing.
    if (!_isLeaving && !Offer().IsTaken()) Offer().TryGetReward();
}

bool ResultState::TryLeave() {
    // True is returned once per visit. The screen is locked by then, so a caller that gets true
    // has to lead the player out.
    if (_isLeaving || Offer().IsTaken()) return false;
    _isLeaving = true;
    Screen().Lock();
    return true;
}

void ResultState::FlyTaskCoinsAndLeave(const ui::CurrencyRewardPoints& points, float lobbyDelay) {
    _flight.Send(_configurator->CoinsForLevel, points, [this, lobbyDelay] {
        // The state may have been cleared while the coins were flying; the flag is then false, and
        // the lobby must not be opened from here.
        if (_isLeaving) BackToLobbyDelayed(lobbyDelay);
    });
}

void ResultState::BackToLobbyDelayed(float seconds) {
    // The wait is a tween, so a KillAll on leaving the state cancels it.
    tween::After(this, seconds, [this] { Manager->ToLobby(); });
}

void ResultState::ClearStage() {
    _isLeaving = false;
    // Makes the offer available again the next time this screen is entered.
    Offer().Reset();
    Screen().Hide();
    _postProcessing->TurnOff();
    _presentation->SetActive(false);
}

void ResultState::FinishLevel(std::string_view placement) const {
    // An ad may close before the request returns; then the cover must not go up after it.
    const auto isClosed = std::make_shared<bool>(false);
    // The callback can run after this method has returned, so it holds its own references to the
    // cover and to the shared flag.
    const auto uncover = [cover = Ref(_loadingScreen), isClosed] {
        *isClosed = true;
        cover->SetActive(false);
    };
    // The cover goes up only if an ad was shown and has not closed yet; the flag is read after the
    // request, so a close during the call is seen. The count passed is the one before this level:
    // with four levels finished earlier, the request gets 4 and the total then becomes 5.
    if (_advertising->TryShowInterstitial(placement, _levels->TotalLevelsFinished, uncover) && !*isClosed) {
        _loadingScreen->SetActive(true);
    }
    // Counts the level whether or not an ad was shown.
    _levels->IncrementTotalLevelsFinished();
}

}  // namespace keyhole::flow
