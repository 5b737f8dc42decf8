#pragma once

#include "flow/results/configure_result_data.h"
#include "flow/results/result_payout.h"
#include "flow/states/game_state.h"

namespace keyhole::characters {
class Player;
class PlayerPresentation;
class PostProcessingController;
}  // namespace keyhole::characters

namespace keyhole::meta {
class AnalyticsService;
class IAdvertisingService;
class NewItemUnlocker;
class UnlockItemController;
}  // namespace keyhole::meta

namespace keyhole::ui {
class PanelsHolder;
class ResultPanel;
}  // namespace keyhole::ui

namespace keyhole::flow {

class ChaptersLevelsDataHolder;
class GameResultPlayerSetup;
class GameResultTracker;
class LevelsManager;
class LoadingScreen;
class ResultPanelConfigurator;
class ResultScreenOffer;

/// What the three ends of a round share: the character on its stage, and a screen with two ways out, of which only one
/// can be taken.
class ResultState : public GameState {
public:
    void Inject(engine::Injector& inject) override;

protected:
    static constexpr float kScreenDelay = 1;

    virtual ui::ResultPanel& Screen() const = 0;
    virtual ResultScreenOffer& Offer() const = 0;

    /// The round's counts and goals, with no keys yet.
    ConfigureResultData CreateConfigureResultData() const;
    void UpdateSkinView(bool levelJustPassed) const;
    bool IsSeeking() const;

    void TryTakeOffer();
    /// Locks the screen for good; false when a way out has been taken already.
    bool TryLeave();
    void FlyTaskCoinsAndLeave(const ui::CurrencyRewardPoints& points, float lobbyDelay);
    void BackToLobbyDelayed(float seconds);

    /// Hides the screen, the character and the round's tint.
    void ClearStage();
    /// Offers the moment to an interstitial, and counts the level as finished.
    void FinishLevel(std::string_view placement) const;

    characters::Player* _player = nullptr;
    characters::PlayerPresentation* _presentation = nullptr;
    characters::PostProcessingController* _postProcessing = nullptr;
    meta::AnalyticsService* _analytics = nullptr;
    meta::NewItemUnlocker* _newItemUnlocker = nullptr;
    ui::PanelsHolder* _panels = nullptr;
    LevelsManager* _levels = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    GameResultPlayerSetup* _stage = nullptr;
    ResultPanelConfigurator* _configurator = nullptr;

private:
    meta::IAdvertisingService* _advertising = nullptr;
    meta::UnlockItemController* _unlockItemController = nullptr;
    LoadingScreen* _loadingScreen = nullptr;
    GameResultTracker* _tracker = nullptr;
    ResultCoinsFlight _flight;
    bool _isLeaving = false;
};

}  // namespace keyhole::flow
