/*
 * Drives the developer screens through their controls: the cheats, the level selector and the
 * debug panel, from the lobby as well as from running rounds. The fixture turns options.dev on
 * before the game starts, and the first test turns it off again to show that players get none of
 * it. Scenes lists the loaded scenes, which tells whether a replaced or abandoned level is really
 * gone.
 */
#include "meta/gifts/daily_rewards.h"
#include "meta/skins/shop_data_storage.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

class DeveloperScreensPlay : public Playing {
protected:
    DeveloperScreensPlay() { options.dev = true; }

    Lines Scenes() {
        Lines names;
        for (const engine::Scene* scene : Game().GetWorld().GetScenes().All()) names.push_back(scene->GetName());
        return names;
    }

    /// Nothing of what was left acts on the lobby later.
    void ExpectAQuietLobby() {
        Game().Wait(1);
        // The wait is expected to run out: a timer left over from an abandoned round or ad would
        // change the state within these 70 seconds.
        EXPECT_FALSE(Game().WaitFor([] { return drive::CurrentStateName() != "Menu"; }, 70));
        EXPECT_EQ(Look().panels, Lines{"Menu"});
        EXPECT_TRUE(Game().FindControl("Hide"));
        EXPECT_EQ(Scenes(), Lines{"Main"});
    }

    void JumpToLobby() { Tap({"Debug", "Cell1", "CloseDebug"}); }
};

TEST_F(DeveloperScreensPlay, APlayerSeesNoneOfThem) {
    // This has to come before the start, as the fixture's constructor has already turned the
    // option on.
    options.dev = false;
    StartInLobby();
    Game().Key(engine::Key::P, true);
    EXPECT_FALSE(Game().FindControl("Cheats") || Game().FindControl("Debug") || Game().FindControl("AddCoins"));
}

TEST_F(DeveloperScreensPlay, TheCheatsWorkWhileGameTimeStandsStill) {
    StartInLobby();
    // Read before NextDay is tapped, so that the shift can be measured against it.
    const auto today = Service<meta::DailyRewards>().Today();
    Game().Key(engine::Key::P, true);
    Tap({"AddCoins", "AddKeys", "AddPowerUps", "UnlockSkins", "NextDay", "AdDebugger", "ShowFps"});
    Game().Wait(1);
    // Game time is stopped while the cheats are open, yet the taps and waits above still had their
    // effect.
    EXPECT_EQ(Time::Scale(), 0);
    const drive::GameLook look = Look();
    EXPECT_EQ(std::pair(look.coins, look.keys), std::pair(1000, 1));
    EXPECT_TRUE(look.Shows("60 FPS") && look.Shows("Rewarded: Ready"));
    EXPECT_TRUE(Service<meta::ShopDataStorage>().IsItemPurchased("Diver"));
    EXPECT_EQ(Service<meta::DailyRewards>().Today(), today + std::chrono::days(1));

    Tap({"ClearData", "ShowInterface", "CloseCheats"});
    EXPECT_EQ(Saved("PlayerData"), "");
    // The coins on the screen must go as well as the saved ones.
    EXPECT_FALSE(Look().Shows("1000"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DeveloperScreensPlay, TheCheckboxesHideTheRoundsInterfaceAndMakeRewardsFree) {
    StartInLobby();
    // With ads switched off the offer is granted at once: the round starts within a second and no
    // watched ad is reported.
    Tap({"Cheats", "ShowAds", "CloseCheats", "Hide", "Offer0"});
    Game().Until("StartHideGameplay", 1);
    EXPECT_TRUE(Events("video_ads_watch", {}).empty());
    Game().Until("Gameplay", 10);

    Tap({"Cheats", "ShowRoundInterface", "CloseCheats"});
    // Only the two developer buttons may still show a text. The same checkbox then brings the rest
    // back.
    EXPECT_EQ(Look().texts, (Lines{"Cheats", "Debug"}));
    Tap({"Cheats", "ShowRoundInterface", "CloseCheats"});
    EXPECT_GT(Look().texts.size(), 2U);
}

TEST_F(DeveloperScreensPlay, TheSelectorStartsOnlyAnOpenLevelAlsoFromARunningOne) {
    StartInLobby();
    // Level3 is still locked, so the lobby must stay. The same StartSeek works once UnlockLevels
    // has been tapped.
    Tap({"Cheats", "StartHide", "Level3", "StartSeek"});
    EXPECT_EQ(Look().state, "Menu");
    Tap({"UnlockLevels", "StartSeek"});
    Game().Until("StartSeekGameplay", 5);
    Tap({"Level2", "StartHide", "CloseCheats"});
    Game().Until("Gameplay", 10);
    // The seeking round is replaced by a hiding one, so the role changes too, and a single level
    // scene may remain.
    EXPECT_EQ(Look().role, "Victim");
    EXPECT_EQ(Scenes(), (Lines{"Main", "archive-2"}));
}

TEST_F(DeveloperScreensPlay, TheLevelThatIsShownReplacesTheRunningOne) {
    StartInLobby();
    // Going back from archive-1 must change the choice, so that two steps forward pass it again
    // and end at archive-2.
    Tap({"Hide", "Skip", "Debug", "PreviousLevel"});
    EXPECT_FALSE(Look().Shows("archive-1"));
    Tap({"NextLevel", "NextLevel"});
    EXPECT_TRUE(Look().Shows("archive-2"));
    Game().Tap("TypeLevel");
    // Without deleting the old number first, the 4 would be added to it.
    Game().Key(engine::Key::Backspace, true);
    engine::GetInput().FeedText("4");
    Game().Key(engine::Key::Enter, true);

    Tap({"OneArrow", "LoadLevel", "CloseDebug", "Skip"});
    Game().Until("Gameplay", 10);
    EXPECT_EQ(Look().level, 4);
    EXPECT_EQ(Scenes(), (Lines{"Main", "archive-4"}));
    EXPECT_TRUE(log.Contains("true Single") && log.Contains("false Multiple"));
}

TEST_F(DeveloperScreensPlay, AJumpToTheLobbyLeavesNothingBehind) {
    // The waits stop each visit while something is still under way, such as a countdown or an ad,
    // so that the jump has to cut it off.
    const std::pair<const char*, std::function<void()>> places[] = {
        {"the shop",
         [this] {
             Tap({"Shop", "VictimTab"});
         }},
        {"the offer", [this] { Tap({"Hide"}), Game().Wait(0.5f); }},
        {"an ad",
         [this] {
             Tap({"Hide", "Offer0"}), Game().Wait(1);
         }},
        {"the hider's countdown",
         [this] {
             Tap({"Hide", "Skip"}), Game().Wait(2);
         }},
        {"the seeker's countdown",
         [this] {
             Tap({"Seek", "Skip"}), Game().Wait(0.7f);
         }},
        {"a round",
         [this] {
             Tap({"Seek", "Skip"}), Game().Until("Gameplay", 10);
         }},
        {"a loss",
         [this] {
             Tap({"Seek", "Skip"}), Game().Until("TimeIsUpGameOver|Victory", 80);
         }},
    };
    StartInLobby();
    // The places share one game, so each visit starts from the lobby that the jump before it
    // reached, and a leftover of one would also disturb the next.
    for (const auto& [name, goThere] : places) {
        SCOPED_TRACE(name);
        goThere();
        JumpToLobby();
        ExpectAQuietLobby();
    }
}

}  // namespace
}  // namespace keyhole::test
