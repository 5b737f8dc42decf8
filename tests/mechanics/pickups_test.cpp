/*
 * Walks a player over a coin and a key and checks that the wallet takes them directly, while a key
 * given as a reward travels through the Picked event.
 */
#include "engine/physics/collider.h"
#include "flow/wallet/player_data_storage.h"
#include "mechanics/pickups/consumable_reward.h"
#include "mechanics/player_stage.h"

namespace keyhole::mechanics {
namespace {

TEST(Pickups, AreTakenOnceAndKeysGoStraightIntoTheWalletWhileARewardTakesTheChannel) {
    test::PlayerStage stage;
    auto& channel = stage.world.Services().Single<ConsumablesEventsChannel>();
    auto& wallet = stage.world.Services().Single<flow::PlayerDataStorage>();
    auto& reward = stage.world.Services().Single<ConsumableReward>();
    stage.StartServices();
    int requests = 0;
    const Subscription counting = channel.Picked.Subscribe([&](const ConsumableUpdateData&) { ++requests; });
    // A second collider beside the CharacterController lets one visit touch a pickup twice; 5
    // coins, not 10, show that it is taken once.
    stage.player->GetObject().AddComponent<engine::SphereCollider>();
    const engine::Scene& level = stage.Load("[pickups#coin, pickups#key]");

    stage.StandAt({});
    EXPECT_EQ(wallet.GameplayData.moneyCount, 5) << "the round's end pays them";
    EXPECT_EQ(wallet.GetValue(ConsumableType::Coins), 0);
    EXPECT_EQ(wallet.GetValue(ConsumableType::Key), 1);
    // The counter hears Picked alone, so zero proves that the pickups went past the channel.
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(level.Root().Children().empty());

    reward.GetAdditionalKey();
    EXPECT_EQ(wallet.GetValue(ConsumableType::Key), 2);
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace keyhole::mechanics
