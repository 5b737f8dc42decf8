#pragma once

#include "engine/services/container.h"
#include "mechanics/pickups/consumables_events_channel.h"

namespace keyhole::mechanics {

class ConsumableReward {
public:
    void Inject(engine::Injector& inject) { inject(_consumablesEventsChannel); }

    /// Asks the wallet for one key, as the reward of an ad.
    void GetAdditionalKey() {
        _consumablesEventsChannel->Picked.Raise(
            {.Type = ConsumableType::Key, .Count = 1, .FromAds = true, .Animate = true});
    }

private:
    ConsumablesEventsChannel* _consumablesEventsChannel = nullptr;
};

}  // namespace keyhole::mechanics
