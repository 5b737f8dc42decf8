/*
 * Buys, earns and wears skins through the shop's own buttons. OpenShop starts from a save with a
 * chosen wallet and number of victories, and the tests then tap skins by name. They check the
 * outcome in several places: the card's price, the selected skin, the coins and the analytics
 * lines. Two of them go on to a round, to see that the chosen skin is the one played.
 */
#include "characters/player/player.h"
#include "drive/commands.h"
#include "meta/shop/shop_items_holder.h"
#include "meta/skins/shop_data_storage.h"
#include "play/playing.h"
#include "support/text_lines.h"

namespace keyhole::test {
namespace {

class ShopPlay : public Playing {
protected:
    void OpenShop(int coins, int hunterVictories = 0) {
        // The outer double braces come out as single ones, so 3 victories give
        // {"hunterCompletedLevels":3}.
        StartInLobby({Wallet(coins, 0),
                      {"LevelsProgressionData", fmt::format(R"({{"hunterCompletedLevels":{}}})", hunterVictories)}});
        Game().Tap("Shop");
        Game().Until("Shop", 5);
    }

    meta::ShopItemView* Card(std::string_view skin) {
        // Gives null for a skin without a card, as the test of "Vip" shows.
        return Game().GetWorld().GetScenes().FindFirst<meta::ShopItemsHolder>()->GetItem(skin);
    }
    // Needs a skin that has a card, because the result of Card is used unchecked.
    Label& Price(std::string_view skin) { return *Card(skin)->purchaseAction->text; }
    std::string Worn(meta::ItemCategory side) { return Service<meta::ShopDataStorage>().GetSelectedName(side); }

    Lines Unlocks() { return Events("skin_unlock", {"skin_type", "skin_name", "unlock_type"}); }
    Lines SkinsPlayed() { return Events("level_start_with_skin", {"skin_name", "skin_type"}); }

    void WatchAdFor(std::string_view skin) {
        Game().Tap(skin);
        // Long enough for an ad to run to its end, which is what makes it count.
        Game().Wait(6);
    }
};

TEST_F(ShopPlay, ASkinBoughtWithCoinsIsWornInARoundAfterARestart) {
    OpenShop(200);
    Tap({"Trolley", "VictimTab"});
    EXPECT_EQ(Price("Yellow").color, engine::kWhite);
    EXPECT_EQ(Card("Vip"), nullptr);
    // Green takes all 200 coins, so the taps on Yellow and Red buy nothing. The last tap on Green,
    // already owned, costs nothing more.
    Tap({"Green", "Yellow", "Red", "Green"});
    EXPECT_EQ(Look().coins, 0);
    // The price turns from white to red once the wallet no longer covers it.
    EXPECT_EQ(Price("Yellow").color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Worn(meta::ItemCategory::Hunter), "Boiler");
    EXPECT_EQ(Unlocks(), Lines{"victim green specific_currency"});
    Game().Tap("Back");
    Game().Until("Menu", 5);

    Restart();
    AwaitLobby();
    StartRound("Hide");
    EXPECT_EQ(Service<characters::Player>().skinName, characters::VictimSkinName::Green);
    EXPECT_EQ(SkinsPlayed(), Lines{"green victim"});
}

TEST_F(ShopPlay, AScriptTapsASkinWhoseNameHoldsABlankAndBuysIt) {
    OpenShop(500, 3);
    // The name itself holds a blank, so the command has to tell it from the number that may
    // follow. The two taps together cost the 500 coins once.
    for (const char* line : {"tap Coat Stand 5", "tap Coat Stand"}) {
        EXPECT_EQ(drive::Execute(Game(), line), R"({"ok":true})") << line;
    }
    EXPECT_EQ(Worn(meta::ItemCategory::Hunter), "Coat Stand");
    EXPECT_EQ(Look().coins, 0);
}

TEST_F(ShopPlay, OnlyAdsWatchedToTheEndCountTowardASkin) {
    OpenShop(0);
    // The first ad runs to its end and counts. The next is closed early, one fails to display and
    // one is not there at all, so the card still reads 1/3 after four tries.
    WatchAdFor("Polisher");
    Tap({"Polisher", "CloseAd"});
    Game().Wait(1);
    Game().SetAds(engine::LocalAdSource::Behaviour::FailDisplay);
    WatchAdFor("Polisher");
    Game().SetAds(engine::LocalAdSource::Behaviour::NoFill);
    WatchAdFor("Polisher");
    EXPECT_TRUE(Look().Shows("No ad yet"));
    EXPECT_EQ(Price("Polisher").text, "1/3");

    Game().SetAds(engine::LocalAdSource::Behaviour::Fill);
    Game().Wait(10);
    WatchAdFor("Polisher");
    // This is the second full ad, one short of the three needed.
    EXPECT_TRUE(Unlocks().empty());
    WatchAdFor("Polisher");
    EXPECT_EQ(Unlocks(), Lines{"hunter polisher specific_ads"});
    // The third event is the unlock's, and its level fields hold the values of a player who has
    // not started a level yet.
    EXPECT_TRUE(
        ReadLines(options.data / "analytics/events.jsonl")
            .at(2)
            .ends_with(
                R"("level_number":0,"level_name":"new_player","level_count":0,"level_diff":"new_player","level_loop":0,)"
                R"("level_random":0,"level_type":"new_player"}})"));
    const Lines revenue = ReadLines(options.data / "analytics/revenue.jsonl");
    EXPECT_EQ(revenue.size(), 5U);
    EXPECT_EQ(revenue.back(),
              R"({"name":"purchase","parameters":{"adUnitIdentifier":"house-rewarded","currency":"USD",)"
              R"("networkName":"house","value":0.0,"location":"ZZ"}})");
    // The ad unit's name belongs in the revenue file and must not reach the log.
    EXPECT_FALSE(log.Contains("house-rewarded"));

    Tap({"Back", "Seek", "Skip"});
    EXPECT_EQ(SkinsPlayed(), Lines{"polisher hunter"});
}

TEST_F(ShopPlay, VictoriesHoldBackAProgressionSkinWhateverTheWalletHolds) {
    OpenShop(5000, 5);
    Game().Tap("Wardrobe");
    // This skin asks for 8 victories and the save has 5, so the tap leaves the 5000 coins
    // untouched. Coat Stand, tapped next, is within reach.
    EXPECT_TRUE(Look().Shows("赢得8"));
    EXPECT_EQ(Look().coins, 5000);
    Game().Tap("Coat Stand");
    EXPECT_EQ(Worn(meta::ItemCategory::Hunter), "Coat Stand");
}

}  // namespace
}  // namespace keyhole::test
