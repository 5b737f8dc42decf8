/*
 * Follows coins and keys from pickup to saved record, and checks the payout flight that brings
 * coins to the wallet. The fixture joins the wallet to its event channel and records the totals
 * the channel announces. Coins of a round are held apart from the balance until they are taken and
 * delivered, whereas keys join it at once.
 */
#include <limits>

#include "app/types.h"
#include "core/audio/audio_controller.h"
#include "core/saving/data_saver.h"
#include "engine/platform/preferences.h"
#include "flow/results/result_payout.h"
#include "flow/wallet/player_data_storage.h"
#include "support/test_world.h"
#include "ui/rewards/currency_reward_sender.h"
#include "ui/rewards/currency_sender_animation_config.h"

namespace keyhole::flow {
namespace {

using enum mechanics::ConsumableType;

class Wallet : public testing::Test, protected test::TestWorld {
protected:
    Wallet() { StartServices(); }

    mechanics::ConsumablesEventsChannel& channel = world.Services().Single<mechanics::ConsumablesEventsChannel>();
    PlayerDataStorage& wallet = world.Services().Single<PlayerDataStorage>();
    std::vector<int> totals;
    // Members are initialised before the constructor body starts the services, so the listener
    // also hears the totals announced at startup. It is declared after totals, which it writes to,
    // and is therefore destroyed first.
    Subscription listening =
        channel.ValueChanged.Subscribe([this](const auto& update) { totals.push_back(update.Count); });
};

TEST_F(Wallet, EveryChangeIsAnnouncedAndSavedButARefusalChangesNothing) {
    channel.Picked.Raise({.Type = Coins, .Count = 30});
    wallet.AddConsumable({.Type = Key, .Count = 2});
    EXPECT_FALSE(wallet.TryConsume(Key, 3));
    EXPECT_TRUE(wallet.TryConsume(Coins, 12));
    EXPECT_TRUE(wallet.TryConsume(Key, 2));

    // The two zeros come from startup; then 30 coins, 2 keys, 30 - 12 = 18 coins and 2 - 2 = 0
    // keys. The refused request for 3 keys adds no entry.
    EXPECT_EQ(totals, (std::vector{0, 0, 30, 2, 18, 0}));
    EXPECT_EQ(world.Use<engine::Preferences>().Get("PlayerData"),
              core::DataSaver::Encrypt(R"({"moneyCount":18,"keysCount":0})"));
}

TEST_F(Wallet, TotalsStopAtTheLargestInteger) {
    constexpr int kMost = std::numeric_limits<int>::max();
    wallet.AddConsumable({.Type = Coins, .Count = kMost - 1});
    // There is room for just one more coin, so adding 5 would overflow an int.
    wallet.AddConsumable({.Type = Coins, .Count = 5});

    EXPECT_EQ(wallet.GetValue(Coins), kMost);
}

TEST_F(Wallet, CoinsPickedUpInALevelWaitForTheRoundsEndAndAreSafeMeanwhile) {
    const auto saved = [this] { return world.Use<engine::Preferences>().Get("PlayerData"); };
    wallet.AddConsumable({.Type = Coins, .Count = 50});
    wallet.ResetGameplayData();
    for (const auto type : {Coins, Coins, Key}) wallet.PickUp({.Type = type, .Count = type == Coins ? 5 : 1});

    EXPECT_EQ(wallet.GetValue(Coins), 50);
    EXPECT_EQ(wallet.GetValue(Key), 1);
    EXPECT_EQ(wallet.GameplayData.moneyCount, 10);
    // The record already counts the 5 + 5 held coins on top of the 50, though the balance does
    // not, so a game that ends mid-round keeps them.
    EXPECT_EQ(saved(), core::DataSaver::Encrypt(R"({"moneyCount":60,"keysCount":1})"));

    // TakeRoundCoins hands over the amount, and Deliver is what adds it to the balance; the reset
    // after that must not take it back.
    EXPECT_EQ(wallet.TakeRoundCoins(), 10);
    wallet.Deliver({.Type = Coins, .Count = 10});
    wallet.ResetGameplayData();
    EXPECT_EQ(wallet.GetValue(Coins), 60);

    wallet.PickUp({.Type = Coins, .Count = 5});
    wallet.ResetGameplayData();
    EXPECT_EQ(saved(), core::DataSaver::Encrypt(R"({"moneyCount":60,"keysCount":1})")) << "unpaid, they are forfeit";
}

TEST(ResultCoinsFlight, PaysAtOnceWhileTheSenderIsTakenByAnotherFlight) {
    test::TestWorld test(app::GameTypes());
    test.world.Services().Single<mechanics::ConsumablesEventsChannel>();
    auto& wallet = test.world.Services().Single<PlayerDataStorage>();
    auto& sender = test.world.Services().Single<ui::CurrencyRewardSender>();
    auto config = test.world.GetContent().Load<ui::CurrencySenderAnimationConfig>("settings/coin_flights#no-thanks");
    test.world.Services().Instance(&config, ui::CurrencySenderAnimationConfig::kNoThanksCoinsId);
    test.StartServices();
    test.Load(R"(
- main/audio
- Canvas: {}
  children:
    - {name: Root, Rect: {}, CurrencyRewardPoints: {rootTransform: ., startPoint: From, targetPoint: To}}
    - {name: From, Rect: {size: 10}}
    - {name: To, Rect: {anchor: top-right, size: 10}})");
    test.Get<core::AudioController>("Audio").Initialize();
    const auto& points = test.Get<ui::CurrencyRewardPoints>("Root");
    ResultCoinsFlight flight;
    engine::Injector inject(test.world.Services(), "flight");
    flight.Inject(inject, ui::CurrencySenderAnimationConfig::kNoThanksCoinsId);

    sender.SetConfig(&config);
    sender.SetAnimationPoints(points);
    sender.CreateItems(7);
    // This flight has empty callbacks and no frame runs after it, so the sender is still busy and
    // the 40 coins can come only from the second flight.
    sender.SendCurrency([](int) {}, [] {});
    bool finished = false;
    flight.Send(40, points, [&] { finished = true; });

    EXPECT_TRUE(finished);
    EXPECT_EQ(wallet.GetValue(Coins), 40);
}

}  // namespace
}  // namespace keyhole::flow
