#pragma once

#include "flow/results/result_payout.h"
#include "flow/rewards/ad_reward.h"

namespace keyhole::ui {
class Panel;
class PanelsHolder;
}  // namespace keyhole::ui

namespace keyhole::flow {

class LevelsManager;
class ResultPanelConfigurator;

/// The offer on a result screen. The screen is locked from the start of the ad, and only an ad that did not pay unlocks
/// it again.
class ResultScreenOffer : public AdReward {
public:
    void Inject(engine::Injector& inject) override { inject(AdvertisingService, Panels); }

    /// Its ad is running, or has paid.
    bool IsTaken() const { return _isTaken; }
    /// For when the screen is left: the offer is open again, and what it still had to do is called off.
    void Reset();

protected:
    virtual ui::Panel& Screen() const = 0;
    virtual void DeactivateButton() const = 0;
    virtual void Grant() = 0;
    void SkipReward() override;
    void Reopen();

    ui::PanelsHolder* Panels = nullptr;

private:
    void StartShowVideoAction() override;
    void GetReward() final;

    bool _isTaken = false;
};

/// The task coins times the zone under the arrow, in place of the plain ones, and a key.
class VictoryMultiplierReward : public ResultScreenOffer {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Placement() const override { return "multiply_soft_currency"; }

private:
    ui::Panel& Screen() const override;
    void DeactivateButton() const override;
    void Grant() override;
    void SkipReward() override;

    ResultPanelConfigurator* _configurator = nullptr;
    mechanics::ConsumablesEventsChannel* _consumables = nullptr;
    ResultCoinsFlight _flight;
};

/// More time in the same round.
class TimeIsUpContinueGameplayReward : public ResultScreenOffer {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Placement() const override { return "get_additional_time"; }

private:
    ui::Panel& Screen() const override;
    void DeactivateButton() const override;
    void Grant() override;

    LevelsManager* _levels = nullptr;
};

/// A key, as a consolation.
class GameOverGetKeyReward : public ResultScreenOffer {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Placement() const override { return "get_key"; }

private:
    ui::Panel& Screen() const override;
    void DeactivateButton() const override;
    void Grant() override;

    PlayerDataStorage* _wallet = nullptr;
};

}  // namespace keyhole::flow
