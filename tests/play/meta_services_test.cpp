/*
 * Checks what the game writes for analytics and how its notifications reward the player. The
 * analytics tests cause events by playing or by calling the service, then compare whole lines or
 * chosen parameters of the files in the data folder. Exact order and number of lines matter there,
 * so an extra event of any kind breaks some of them.
 */
#include "flow/levels/levels_manager.h"
#include "flow/round/game_result_tracker.h"
#include "meta/analytics/analytics_service.h"
#include "meta/unwired/in_game_notifications_center.h"
#include "meta/unwired/service_addresses.h"
#include "play/playing.h"
#include "support/recorded_browser.h"
#include "support/text_lines.h"

namespace keyhole::test {
namespace {

using MetaServicesPlay = Playing;

TEST_F(MetaServicesPlay, ALevelLeftByClosingTheGameIsReportedOnceAtTheNextStart) {
    StartInLobby();
    StartRound("Seek");
    Game().SetPaused(true);
    Game().SetPaused(false);
    // These 2.9 seconds come back as "time":2 in the report, so seconds are cut off and not
    // rounded.
    Game().Wait(2.9f);
    // The first start reports the level that was left, the second must add nothing. That is why
    // the file has to stop at three lines after both.
    for (int start = 0; start < 2; ++start) {
        Restart();
        AwaitLobby();
    }
    const std::string level = R"({"level_number":1,"level_name":"archive_1_seek","level_count":1,"level_diff":"easy",)"
                              R"("level_loop":1,"level_random":"false","level_type":"normal","game_mode":"seek")";
    const Lines lines = ReadLines(options.data / "analytics/events.jsonl");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[1], R"({"name":"level_start","parameters":)" + level + "}}");
    EXPECT_EQ(lines[2], R"({"name":"level_finish","parameters":)" + level +
                            R"(,"result":"game_closed","time":2,"progress":0,"continue":0}})");
}

TEST_F(MetaServicesPlay, AFinishCountsLoopsAndWholePercentAlsoWithNoStartAndNoTasks) {
    StartInLobby();
    Service<flow::LevelsManager>().UniqueLevelsCount = 5;
    // Each entry is level, tasks done and tasks in total, with five unique levels. Level 5 is
    // still loop 1, 7 is loop 2 and 10 is loop 3. Two of three tasks give 66, rounded down, and
    // none of none gives 0 in place of a division by zero.
    for (const auto& [level, done, total] : {std::tuple(5, 0, 0), {7, 2, 3}, {10, 5, 5}}) {
        Service<flow::LevelsManager>().Level = level;
        Service<flow::GameResultTracker>().TasksCompletedCount = done;
        Service<flow::GameResultTracker>().TotalTasksCount = total;
        Service<meta::AnalyticsService>().TrackFinishLevelProgression(meta::GameResult::Lose);
    }
    // The two spaces enclose an empty level_name, since no level was started. A parameter that was
    // absent would show as "?".
    EXPECT_EQ(Events("level_finish", {"level_loop", "level_name", "progress"}), (Lines{"1  0", "2  66", "3  100"}));
}

TEST_F(MetaServicesPlay, RevenueWithoutASoundValueIsDropped) {
    StartInLobby();
    // A negative number, a word and an empty text are dropped; only 0.25 gets through.
    for (const char* value : {"-1", "much", "", "0.25"}) {
        Service<meta::AnalyticsService>().SendEvent(
            {"purchase", {{"value", value}, {"count", 2}}, meta::AnalyticsProvider::Revenue});
    }
    Game().Step();
    // The value is written as a bare number, while count stays a quoted text even though it was
    // given as 2.
    EXPECT_EQ(ReadLines(options.data / "analytics/revenue.jsonl"),
              (Lines{R"({"name":"login","parameters":{}})",
                     R"({"name":"purchase","parameters":{"value":0.25,"count":"2"}})"}));
}

TEST_F(MetaServicesPlay, AnAdsUnitGoesWithItsRevenueAndNeverToTheLog) {
    StartInLobby();
    Tap({"Hide", "Offer0"});
    WatchAd();
    // The purchase is the newest line, so the last one is taken whatever came before it.
    const std::string paid = ReadLines(options.data / "analytics/revenue.jsonl").back();
    EXPECT_TRUE(
        paid.starts_with(R"({"name":"purchase","parameters":{"adUnitIdentifier":"house-rewarded","currency":"USD",)"))
        << paid;
    // This shows that the purchase was logged at all; without it the next check would also pass on
    // an empty log.
    EXPECT_TRUE(log.Contains("currency=USD"));
    EXPECT_FALSE(log.Contains("house-rewarded"));
}

TEST_F(MetaServicesPlay, AnUpdateIsAnnouncedAndThenRewardedOnce) {
    StartInLobby();
    RecordedBrowser& browser = RecordedBrowser::Install();
    meta::ServiceAddresses::Get().storePage = "https://keyhole.test/store";
    auto& center = Service<meta::InGameNotificationsCenter>();
    // With true the message offers the Update button, with false the reward, so the two calls play
    // the game before and after the update.
    center.UpdateNotifications(true);
    Tap({"News", "Message", "Update", "BackToList", "Ok"});
    EXPECT_EQ(browser.opened, Lines{"https://keyhole.test/store"});
    EXPECT_FALSE(Look().HasPanel("Notifications"));

    center.UpdateNotifications(false);
    Tap({"News", "Message", "GetReward"});
    Game().Wait(3);
    Game().Tap("GetReward");
    // Asking again after the reward was taken must bring no second one: the coins stay at 100.
    center.UpdateNotifications(false);
    Game().Wait(3);
    EXPECT_EQ(Look().coins, 100);
    Game().Tap("Backdrop");
    EXPECT_TRUE(Look().Shows("No notifications"));
    // The first tap on the backdrop came back to an empty list; it takes this second one to close
    // the panel.
    Game().Tap("Backdrop");
    EXPECT_FALSE(Look().HasPanel("Notifications"));
}

}  // namespace
}  // namespace keyhole::test
