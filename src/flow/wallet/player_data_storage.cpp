/*
 * Keeps two balances for each currency: what the player owns and what is promised but not yet
 * delivered. Only the owned part can be spent or is announced, while a save writes the sum of
 * both. Pickups, promises, deliveries and purchases all end in Save, so the file may run ahead of
 * the counters on screen.
 */
#include "flow/wallet/player_data_storage.h"

#include "core/saving/data_saver.h"
#include "core/values/counts.h"

namespace keyhole::flow {

namespace {

using mechanics::ConsumableType;

// Taking `auto&` lets one function serve const and mutable data. Every type other than Coins falls
// to the keys.
auto& CountOf(auto& data, ConsumableType type) {
    return type == ConsumableType::Coins ? data.moneyCount : data.keysCount;
}

}  // namespace

void PlayerDataStorage::Initialize() {
    _picked = _consumablesEventsChannel->Picked.Subscribe([this](const auto& update) { AddConsumable(update); });
    // Without a readable save the wallet starts at zero. Amounts promised before the last shutdown
    // are already part of the loaded totals.
    _data = core::DataSaver::GetEncrypted<PlayerData>().value_or(PlayerData());
    UpdateValues();
}

void PlayerDataStorage::AddConsumable(const mechanics::ConsumableUpdateData& update) {
    CountOf(_data, update.Type) = core::AddSaturated(CountOf(_data, update.Type), update.Count);
    Save();
    Announce(update.Type, true);
}

void PlayerDataStorage::PickUp(const mechanics::ConsumableUpdateData& update) {
    CountOf(GameplayData, update.Type) = core::AddSaturated(CountOf(GameplayData, update.Type), update.Count);
    if (update.Type == ConsumableType::Coins) {
        Promise(ConsumableType::Coins, update.Count);
    } else {
        AddConsumable(update);
    }
}

void PlayerDataStorage::ResetGameplayData() {
    // Coins already taken by their payer read as 0 here, so their promise stands until it is
    // delivered.
    if (GameplayData.moneyCount != 0) Promise(ConsumableType::Coins, -TakeRoundCoins());
    GameplayData = {};
}

void PlayerDataStorage::Promise(ConsumableType type, int count) {
    CountOf(_promised, type) += count;
    Save();
}

void PlayerDataStorage::Deliver(const mechanics::ConsumableUpdateData& update) {
    // Must precede AddConsumable, which saves. With 10 owned and 5 promised, delivering 2 gives 12
    // and 3, and the file stays at 15; the other order would write 17.
    CountOf(_promised, update.Type) -= update.Count;
    AddConsumable(update);
}

bool PlayerDataStorage::TryConsume(ConsumableType type, int count) {
    // A negative count is refused because subtracting it would add to the balance.
    if (count < 0 || GetValue(type) < count) return false;
    CountOf(_data, type) -= count;
    Save();
    Announce(type, true);
    return true;
}

int PlayerDataStorage::GetValue(ConsumableType type) const {
    return CountOf(_data, type);
}

void PlayerDataStorage::UpdateValues() const {
    Announce(ConsumableType::Coins, false);
    Announce(ConsumableType::Key, false);
}

void PlayerDataStorage::Save() const {
    core::DataSaver::SaveEncrypted(PlayerData{core::AddSaturated(_data.moneyCount, _promised.moneyCount),
                                              core::AddSaturated(_data.keysCount, _promised.keysCount)});
}

void PlayerDataStorage::Announce(ConsumableType type, bool animate) const {
    // A wallet that was never injected has no channel and still works, silently.
    if (!_consumablesEventsChannel) return;
    _consumablesEventsChannel->ValueChanged.Raise({.Type = type, .Count = GetValue(type), .Animate = animate});
}

}  // namespace keyhole::flow
