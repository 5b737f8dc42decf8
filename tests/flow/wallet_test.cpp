#include <limits>

#include "core/saving/data_saver.h"
#include "engine/platform/preferences.h"
#include "flow/wallet/player_data_storage.h"
#include "support/test_world.h"

namespace keyhole::flow {
namespace {

using enum mechanics::ConsumableType;

class Wallet : public testing::Test, protected test::TestWorld {
protected:
    Wallet() { StartServices(); }

    mechanics::ConsumablesEventsChannel& channel = world.Services().Single<mechanics::ConsumablesEventsChannel>();
    PlayerDataStorage& wallet = world.Services().Single<PlayerDataStorage>();
    std::vector<int> totals;
    Subscription listening =
        channel.ValueChanged.Subscribe([this](const auto& update) { totals.push_back(update.Count); });
};

TEST_F(Wallet, EveryChangeIsAnnouncedAndSavedButARefusalChangesNothing) {
    channel.Picked.Raise({.Type = Coins, .Count = 30});
    wallet.AddConsumable({.Type = Key, .Count = 2});
    EXPECT_FALSE(wallet.TryConsume(Key, 3));
    EXPECT_TRUE(wallet.TryConsume(Coins, 12));
    EXPECT_TRUE(wallet.TryConsume(Key, 2));

    EXPECT_EQ(totals, (std::vector{0, 0, 30, 2, 18, 0}));
    EXPECT_EQ(world.Use<engine::Preferences>().Get("PlayerData"),
              core::DataSaver::Encrypt(R"({"moneyCount":18,"keysCount":0})"));
    EXPECT_EQ(wallet.GameplayData.moneyCount, 30);
}

TEST_F(Wallet, TotalsStopAtTheLargestInteger) {
    constexpr int kMost = std::numeric_limits<int>::max();
    wallet.AddConsumable({.Type = Coins, .Count = kMost - 1});
    wallet.AddConsumable({.Type = Coins, .Count = 5});

    EXPECT_EQ(wallet.GetValue(Coins), kMost);
    EXPECT_EQ(wallet.GameplayData.moneyCount, kMost);
}

}  // namespace
}  // namespace keyhole::flow
