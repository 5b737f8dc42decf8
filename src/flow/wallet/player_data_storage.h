#pragma once

#include "engine/engine.h"
#include "mechanics/pickups/consumables_events_channel.h"

namespace keyhole::flow {

struct PlayerData {
    void Fields(engine::FieldVisitor& field) {
        field.Count("moneyCount", moneyCount);
        field.Count("keysCount", keysCount);
    }

    int moneyCount = 0;
    int keysCount = 0;
};

/// The wallet. Every change is saved at once and announced with the new total; totals stop at the largest integer.
class PlayerDataStorage {
public:
    PlayerDataStorage() = default;
    /// A wallet for trying things out, with those coins and enough keys for a few chapters.
    explicit PlayerDataStorage(int coins) : _data{coins, kTrialKeys} {}

    void Inject(engine::Injector& inject) { inject(_consumablesEventsChannel); }
    void Initialize();
    void Dispose() { _picked.Dispose(); }

    void AddConsumable(const mechanics::ConsumableUpdateData& update);
    /// What the player picks up in a level. Keys count at once; coins are saved now but wait for the result screen,
    /// which pays them with the round's other coins.
    void PickUp(const mechanics::ConsumableUpdateData& update);
    /// Hands the coins picked up in the round to their payer, who delivers them.
    int TakeRoundCoins() { return std::exchange(GameplayData.moneyCount, 0); }
    /// For a reward that flies to its counter: it is saved now, so that no crash can take it, and counts once it is
    /// delivered, share by share. A negative count withdraws a promise.
    void Promise(mechanics::ConsumableType type, int count);
    void Deliver(const mechanics::ConsumableUpdateData& update);
    /// False, and no change, when less is owned.
    bool TryConsume(mechanics::ConsumableType type, int count);
    int GetValue(mechanics::ConsumableType type) const;
    /// Announces both totals.
    void UpdateValues() const;
    /// Starts the round's counts afresh; coins picked up and never paid are forfeit.
    void ResetGameplayData();

    PlayerData GameplayData;  ///< What the level gave since the start of play.

private:
    static constexpr int kTrialKeys = 15;

    void Save() const;
    void Announce(mechanics::ConsumableType type, bool animate) const;

    mechanics::ConsumablesEventsChannel* _consumablesEventsChannel = nullptr;
    PlayerData _data;
    PlayerData _promised;
    Subscription _picked;
};

}  // namespace keyhole::flow
