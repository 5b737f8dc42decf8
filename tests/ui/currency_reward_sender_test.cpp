/*
 * Sends rewards as flying icons, each of which carries a share, and checks that the credited
 * shares add up to the reward. Send() first creates the icons and then starts them, with callbacks
 * that note each share and how the flight ended. The tests then let it land, kill its tweens,
 * close the world or destroy the icons under way. In every case the full sum must arrive, and with
 * one ending per flight.
 */
#include "ui/rewards/currency_reward_sender.h"

#include <numeric>

#include "app/types.h"
#include "support/test_world.h"

namespace keyhole::test {
namespace {

using Shares = std::vector<int>;

class CoinFlightTest : public testing::Test {
protected:
    CoinFlightTest() {
        test->Load(R"(
- Canvas: {}
  children:
    - {name: Root, Rect: {}, CurrencyRewardPoints: {rootTransform: ., startPoint: From, targetPoint: To}}
    - {name: From, Rect: {size: 10}}
    - {name: To, Rect: {anchor: top-right, size: 10}})");
        // A copy that the fixture owns, since the sender is given its address; the count of ten is
        // what the expected shares rest on.
        config = test->world.GetContent().Load<ui::CurrencySenderAnimationConfig>("settings/coin_flights#coins");
        config.itemsCount = 10;
        sender.SetConfig(&config);
        sender.SetAnimationPoints(test->Get<ui::CurrencyRewardPoints>("Root"));
    }

    void Send(int reward, int count) {
        sender.CreateItems(reward, count);
        sender.SendCurrency([this](int share) { shares.push_back(share); }, [this] { ending += "finished"; },
                            [this] { ending += "cut short"; });
    }
    int Credited() const { return std::reduce(shares.begin(), shares.end()); }
    std::size_t Icons() { return test->Get("Root").Children().size(); }

    Shares shares;
    std::string ending;
    ui::CurrencySenderAnimationConfig config;
    ui::CurrencyRewardSender sender;
    // Declared last and so destroyed first: closing the world still calls back into the shares and
    // the ending above. It is optional so that a test can close it early.
    std::optional<TestWorld> test{std::in_place, app::GameTypes()};
};

TEST_F(CoinFlightTest, TheSharesAddUpToTheReward) {
    // A count of 3 makes three equal shares in whole numbers and one icon more for the rest: 2 / 3
    // = 0, so 0, 0, 0 and 2. With -1 the ten items of the config apply: nine shares of 100 / 9 =
    // 11 and a last one of 1.
    const std::tuple<int, int, Shares> cases[] = {
        {100, -1, {11, 11, 11, 11, 11, 11, 11, 11, 11, 1}}, {2, 3, {0, 0, 0, 2}}, {3, 3, {1, 1, 1, 0}}, {7, 0, {7}}};
    for (const auto& [reward, count, expected] : cases) {
        Send(reward, count);
        // The sender is busy, so this second reward must add neither icons nor shares.
        Send(999, 1);
        EXPECT_EQ(Icons(), expected.size());
        test->Run(2);
        EXPECT_EQ(std::exchange(shares, {}), expected);
        EXPECT_EQ(std::exchange(ending, {}), "finished");
        EXPECT_EQ(Icons(), 0U);
    }
}

TEST_F(CoinFlightTest, AnIconLandsOnTheTarget) {
    Send(1, 0);
    const Ref<engine::Transform> icon = &test->Get("FlyingIcon").GetTransform();
    // The reference turns empty when the icon is destroyed, which ends the loop with its last
    // position kept. That position is from before the final step, hence the wide tolerance.
    Vec3 last{0};
    for (; icon; test->Step()) last = icon->Position();
    EXPECT_LT(glm::distance(last, test->Get("To").GetTransform().Position()), 120);
}

TEST_F(CoinFlightTest, AFlightThatIsKilledCreditsTheRestOnceAndLeavesTheSenderIdle) {
    Send(100, -1);
    while (shares.size() < 2) test->Step();
    // The shares not yet landed are credited within this call, and the sender can be used again
    // right after.
    tween::KillAll();
    EXPECT_EQ(Credited(), 100);
    Send(50, -1);
    test->Run(2);
    EXPECT_EQ(Credited(), 150);
    EXPECT_EQ(ending, "cut shortfinished");
    EXPECT_EQ(Icons(), 0U);
}

TEST_F(CoinFlightTest, ClosingTheGameCreditsTheRest) {
    Send(100, -1);
    test->Run(1);
    test.reset();
    EXPECT_EQ(Credited(), 100);
    EXPECT_EQ(ending, "cut short");
}

TEST_F(CoinFlightTest, NoShareIsLostWithItsIcon) {
    Send(100, -1);
    // The icons go with their parent, and the second reward has no parent to fly in at all. Both
    // must still be credited and end as finished.
    test->Get("Root").Destroy();
    test->Run(2);
    Send(50, -1);
    test->Run(2);
    EXPECT_EQ(Credited(), 150);
    EXPECT_EQ(ending, "finishedfinished");
}

}  // namespace
}  // namespace keyhole::test
