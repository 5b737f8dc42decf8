#pragma once

#include "engine/engine.h"
#include "mechanics/pickups/consumables_events_channel.h"

namespace keyhole::ui {
class CurrencyRewardPoints;
class CurrencyRewardSender;
struct CurrencySenderAnimationConfig;
}  // namespace keyhole::ui

namespace keyhole::flow {

class PlayerDataStorage;

/// What a result screen gives, as the wallet takes it.
inline mechanics::ConsumableUpdateData ResultScreenReward(mechanics::ConsumableType type, int count, bool fromAds) {
    return {.Type = type,
            .Count = count,
            .FromAds = fromAds,
            .Placement = mechanics::ConsumablePickPlacement::ResultScreen,
            .Animate = true};
}

/// Flies a result screen's coins into the wallet, with their sound: all that the round earned, the coins picked up in
/// the level among them.
class ResultCoinsFlight {
public:
    void Inject(engine::Injector& inject, std::string_view configId);

    /// A flight that is cut short still pays in full, but `finished` does not run. While another flight holds the
    /// sender, the coins are paid and `finished` runs at once.
    void Send(int coins, const ui::CurrencyRewardPoints& points, std::function<void()> finished) const;

private:
    ui::CurrencyRewardSender* _sender = nullptr;
    const ui::CurrencySenderAnimationConfig* _config = nullptr;
    PlayerDataStorage* _wallet = nullptr;
};

}  // namespace keyhole::flow
