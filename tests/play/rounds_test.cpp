/*
 * Plays whole rounds to their result and follows what they leave behind: coins, keys, saved
 * progress and analytics events. The tests read the wallet and the earnings while the result
 * screen is open, leave it, and compare the wallet with the sum. Some restart the game in between,
 * so that the numbers must come from the save and not from memory.
 */
#include "play/playing.h"

namespace keyhole::test {
namespace {

using Rounds = Playing;

std::string FirstLevel(std::string_view keys) {
    // Doubled braces are literal ones for fmt. The argument fills the first entries of the list:
    // "true,false" gives [true,false,false,false]. The text breaks off after the second level's
    // state, as it is searched for within the save.
    return fmt::format(R"("levelSaveData":[{{"state":2,"keysPicked":[{},false,false]}},{{"state":1,)", keys);
}

/// Each coin lying in a level is worth 5.
bool IsTasksAndPickUps(int coins, int forTasks) {
    // With 120 for tasks, 135 passes as three coins picked up. The first check is needed because
    // the remainder alone would accept 115: -5 % 5 is 0 too.
    return coins >= forTasks && (coins - forTasks) % 5 == 0;
}

TEST_F(Rounds, HidingWinsCoinsAKeyAndTheNextLevel) {
    PlayTo("Victory", "Hide", true);
    Game().WaitFor([this] { return Look().Shows("%"); }, 5);
    EXPECT_TRUE(Look().Shows("1 of 3 wins"));
    EXPECT_FALSE(Look().Shows("New skin")) << "it is a third of the way";
    const int before = Look().coins;
    // Read before LeaveResult, while the result screen still shows the sum.
    const int earned = Earned();
    EXPECT_EQ(Look().tasks.done, 3);
    EXPECT_TRUE(IsTasksAndPickUps(earned, 120)) << earned;
    LeaveResult();
    Restart();
    AwaitLobby();

    EXPECT_EQ(Look().coins, before + earned) << "the way out pays what the screen counts";
    EXPECT_EQ(Look().keys, 1);
    EXPECT_TRUE(Saved("UnlockedChapters").find(FirstLevel("true,false")) != std::string::npos)
        << Saved("UnlockedChapters");
    EXPECT_EQ(Saved("LevelsProgressionData"), R"({"hunterCompletedLevels":0,"victimCompletedLevels":1})");
    EXPECT_EQ(Saved("TotalGamesCountKey"), "1");
    EXPECT_EQ(Saved("TotalLevelsFinishedKey"), "2");
    EXPECT_EQ(Events("level_start_with_skin", {"skin_type"}), Lines{"victim"});
    EXPECT_EQ(Events("level_start", {"level_number", "level_count"}), Lines{"1 1"});
    EXPECT_EQ(Events("level_finish", {"result", "progress", "continue"}), Lines{"win 100 0"});
}

TEST_F(Rounds, SeekingPaysForEachCatchAndAReplayGivesNoSecondKey) {
    // The hiding win above sets the first flag of keysPicked; here the second is set beforehand,
    // and the seeking win then brings no key.
    const std::string won = R"({"Chapters":[{"levelSaveData":[{"state":2,"keysPicked":[false,true]},{"state":1}]}]})";
    PlayTo("Victory", "Seek", true, {{"UnlockedChapters", won}});
    const drive::GameLook end = Look();
    const int earned = Earned();
    EXPECT_GE(end.tasks.done, 3);
    // Each task done pays 20, so three give 60, and the event below reports the same number as
    // progress.
    EXPECT_TRUE(IsTasksAndPickUps(earned, 20 * end.tasks.done)) << earned;
    LeaveResult();

    EXPECT_EQ(Look().coins, end.coins + earned);
    EXPECT_EQ(Look().keys, 0);
    EXPECT_EQ(Saved("LevelsProgressionData"), R"({"hunterCompletedLevels":2,"victimCompletedLevels":0})");
    EXPECT_EQ(Events("level_finish", {"result", "progress"}), Lines{fmt::format("win {}", 20 * end.tasks.done)});

    StartRound("Seek");
    EXPECT_EQ(Look().level, 2);
}

TEST_F(Rounds, ClosingTheGameWhileTheCoinsFlyLosesNone) {
    PlayTo("Victory", "Hide", true);
    const int before = Look().coins;
    const int earned = Earned();
    Game().Tap("Menu");
    Game().WaitFor([&] { return Look().coins > before; }, 5);
    // Makes sure that the restart falls into the flight: some coins have been counted, but not yet
    // the full sum.
    ASSERT_LT(Look().coins, before + earned);
    Restart();
    AwaitLobby();

    EXPECT_EQ(Look().coins, before + earned);
}

TEST_F(Rounds, ALossOnEitherSideOpensNothing) {
    // Both passes expect one finish event and the same saved count, so PlayTo has to begin each
    // from a fresh save.
    for (const auto& [side, state] : {std::pair{"Hide", "GameOver"}, {"Seek", "TimeIsUpGameOver"}}) {
        SCOPED_TRACE(side);
        PlayTo(state, side, false);
        const drive::GameLook end = Look();
        const int earned = Earned();
        LeaveResult();

        // An exact match, unlike after a win: a lost round pays for its tasks and nothing for
        // coins picked up.
        EXPECT_EQ(earned, 20 * end.tasks.done);
        EXPECT_EQ(Look().coins, end.coins + earned);
        EXPECT_EQ(Look().keys, 0);
        EXPECT_EQ(Saved("UnlockedChapters").find(R"("state":2)"), std::string::npos);
        EXPECT_EQ(Saved("TotalLevelsFinishedKey"), "2");
        EXPECT_EQ(Events("level_finish", {"result"}), Lines{"lose"});
    }
}

TEST_F(Rounds, AContinueIsTwentyMoreSecondsOfTheSameRoundAndComesOnce) {
    PlayTo("TimeIsUpGameOver", "Seek", false);
    Game().Tap("Reward");
    Game().Until("ContinueGameplay", 6);
    Game().Wait(0.5f);
    // Half a second into the twenty, the timer already reads 19.
    EXPECT_TRUE(Look().Shows("00:19"));
    EXPECT_TRUE(Look().HasControl("Joystick"));
    // The round is still open after the continue. Its finish is reported once, at the real end,
    // with 1 for the continue.
    EXPECT_TRUE(Events("level_finish", {}).empty());

    Game().Until("GameOver", 20);
    LeaveResult();

    EXPECT_EQ(Saved("Continue_1"), "1");
    EXPECT_EQ(Saved("TotalGamesCountKey"), "1");
    EXPECT_EQ(Saved("TotalLevelsFinishedKey"), "2");
    EXPECT_EQ(Events("level_start", {}).size(), 1u);
    EXPECT_EQ(Events("level_finish", {"result", "continue"}), Lines{"lose 1"});
}

TEST_F(Rounds, TheThirdFinishedLevelBringsAnInterstitialThatLeavesTheLobbyUsable) {
    PlayTo("GameOver", "Hide", false, {{"TotalLevelsFinishedKey", "3"}});
    Game().Wait(60);
    Game().Tap("Menu");
    WatchAd();
    // Starting a round after the ad proves that the lobby takes taps again.
    StartRound("Hide");

    EXPECT_EQ(Events("video_ads_started", {"ad_type", "placement"}), Lines{"interstitial level_finished"});
}

}  // namespace
}  // namespace keyhole::test
