/*
 * Wraps a reward as an object with a forward and a backward step. The key version sends both
 * through one helper, so taking keys back means adding a negative count: 3 on Execute, -3 on
 * Revert.
 */
#pragma once

#include "flow/wallet/player_data_storage.h"

namespace keyhole::meta {

/// A reward that can be given and taken back.
class GameRewardCommand {
public:
    virtual ~GameRewardCommand() = default;
    virtual void Execute() = 0;
    virtual void Revert() = 0;
};

class KeyRewardCommand : public GameRewardCommand {
public:
    KeyRewardCommand(flow::PlayerDataStorage& playerDataStorage, int rewardCount)
        : _playerDataStorage(playerDataStorage), _rewardCount(rewardCount) {}

    void Execute() override { Add(_rewardCount); }
    void Revert() override { Add(-_rewardCount); }

private:
    void Add(int keys) {
        _playerDataStorage.AddConsumable({.Type = mechanics::ConsumableType::Key, .Count = keys, .Animate = true});
    }

    // Held by reference, so the storage must outlive the command.
    flow::PlayerDataStorage& _playerDataStorage;
    int _rewardCount;
};

}  // namespace keyhole::meta
