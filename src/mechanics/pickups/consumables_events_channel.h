#pragma once

#include "engine/events/event.h"

namespace keyhole::mechanics {

enum class ConsumableType { Coins, Key };

enum class ConsumablePickPlacement { Gameplay, ResultScreen, Menu };

/// One change of the wallet.
struct ConsumableUpdateData {
    static constexpr int kNoIndex = -1;

    ConsumableType Type = ConsumableType::Coins;
    int Count = 0;         ///< In a request, how many to add; in a notification, the new total.
    int Index = kNoIndex;  ///< A placed pick-up's position among those of its level.
    bool FromAds = false;
    ConsumablePickPlacement Placement = ConsumablePickPlacement::Gameplay;
    bool Animate = false;
};

/// The game-wide channel on which coins and keys travel.
struct ConsumablesEventsChannel {
    engine::Event<const ConsumableUpdateData&> Picked;        ///< Asks the wallet to add something.
    engine::Event<const ConsumableUpdateData&> ValueChanged;  ///< The wallet's new total.
};

}  // namespace keyhole::mechanics
