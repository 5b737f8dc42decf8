/*
 * Follows the daily gifts over several calendar days: when their window opens by itself, which
 * days can be claimed and when the coins and keys are credited. Time passes by moving
 * options.today and restarting the game, so StartOnTheFirstDay has to set the date before ComeBack
 * counts on from it.
 */
#include "drive/autoplay/rounds.h"
#include "meta/skins/shop_data_storage.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

class DailyGiftsPlay : public Playing {
protected:
    void StartOnTheFirstDay() {
        // The saved date must name the same day as options.today. The save counts days from zero,
        // so its 0 is the gift behind Day1.
        options.today = std::chrono::year(2027) / 2 / 27;
        StartInLobby(
            {{"DailyRewardsSaveState", R"({"lastActiveDate":"Saturday, 27 February 2027","availableToClaim":[0]})"}});
    }

    void ComeBack(int daysLater) {
        // Days are added to a day count and not to the calendar date, so months are crossed
        // correctly: two days after 27 February 2027 is 1 March.
        options.today = std::chrono::sys_days(options.today) + std::chrono::days(daysLater);
        Restart();
        Game().Wait(3);
    }

    /// Opens the window unless it has opened by itself, and gives the days that take a touch.
    std::string OpenDays() {
        Game().Wait(0.5f);
        if (Game().FindControl("DailyGifts")) Game().Tap("DailyGifts");
        Game().Wait(0.5f);
        std::string days;
        for (const char day : std::string("1234567")) {
            if (Game().FindControl(std::string("Day") + day)) days += day;
        }
        return days;
    }

    bool IsOpenByItself() const { return Look().Shows("Daily gifts"); }

    void Claim(std::string_view day) {
        // The wait gives the gift time to arrive. The last test taps without it to catch gifts on
        // their way.
        Game().Tap(day);
        Game().Wait(2);
    }
    std::pair<int, int> Owned() { return {Look().coins, Look().keys}; }
};

TEST_F(DailyGiftsPlay, TheFirstSessionOffersNone) {
    Restart();
    drive::SaveProgressUpTo(1);
    AwaitLobby();
    EXPECT_EQ(OpenDays(), "");
}

TEST_F(DailyGiftsPlay, ADailyPlayerFindsTheNewDaysGiftOpenAtStartUp) {
    StartOnTheFirstDay();
    ComeBack(0);
    ASSERT_TRUE(IsOpenByItself());
    Claim("Day1");
    ComeBack(0);
    EXPECT_FALSE(IsOpenByItself()) << "nothing waits";

    ComeBack(1);
    EXPECT_TRUE(IsOpenByItself());
    EXPECT_EQ(OpenDays(), "2");
}

TEST_F(DailyGiftsPlay, AGiftClaimedBeforeARoundIsNoneOfWhatTheRoundEarned) {
    StartOnTheFirstDay();
    ComeBack(0);
    Claim("Day1");
    Tap({"Backdrop"});
    StartRound("Hide");
    FinishRound(false);

    EXPECT_EQ(Earned(), 0);
    LeaveResult();
    EXPECT_EQ(Owned().first, 50);
}

TEST_F(DailyGiftsPlay, AWeekOfGiftsWithASkippedDay) {
    StartOnTheFirstDay();
    ComeBack(1);
    EXPECT_TRUE(Look().Shows("第1天"));
    EXPECT_EQ(OpenDays(), "12");
    Claim("Day1");
    EXPECT_EQ(OpenDays(), "2");

    // Missing a day starts the week over, so the loop begins at day 1 although that gift was
    // claimed before.
    ComeBack(2);
    for (int day = 1; day <= 7; ++day) {
        ASSERT_EQ(OpenDays(), std::to_string(day));
        Claim("Day" + std::to_string(day));
        ComeBack(1);
    }
    // The first 50 coins come from the gift claimed before the gap, the 530 from the full week
    // after it.
    EXPECT_EQ(Owned(), std::pair(50 + 530, 3));
    EXPECT_TRUE(Service<meta::ShopDataStorage>().IsItemPurchased("Vip"));
    // A skin that comes as a gift is owned without a skin_unlock event.
    EXPECT_TRUE(Events("skin_unlock", {}).empty());

    EXPECT_EQ(OpenDays(), "1");
    Claim("Day1");
    EXPECT_EQ(Owned().first, 580 + 100);
}

TEST_F(DailyGiftsPlay, GiftsStillInTheAirAreCreditedOnceWhenTheLobbyOrTheGameIsLeft) {
    StartOnTheFirstDay();
    ComeBack(1);
    ComeBack(1);
    ASSERT_EQ(OpenDays(), "123");
    Tap({"Day1", "Day3"});
    EXPECT_EQ(Owned(), std::pair(0, 0));
    EXPECT_EQ(Saved("PlayerData"), Wallet(50, 1).second) << "a crash now must not take them";
    Tap({"Backdrop", "Shop"});
    Game().Until("Shop", 1);
    EXPECT_EQ(Owned(), std::pair(50, 1));

    Tap({"Back", "DailyGifts", "Day2"});
    ComeBack(0);
    EXPECT_EQ(OpenDays(), "");
    // Day2 adds 80 coins to the 50, credited once although the restart cut its flight short.
    EXPECT_EQ(Owned(), std::pair(130, 1));
}

}  // namespace
}  // namespace keyhole::test
