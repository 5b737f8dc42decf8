/*
 * Checks the weekly gift calendar by moving a pretend date and building the calendar anew, as a
 * restart of the game would. The preferences outlive each calendar, so what a test sees after
 * coming back has gone through the saved record. Week turns the state of seven days into seven
 * letters for comparison.
 */
#include "meta/gifts/gift_calendar.h"

#include "engine/platform/preferences.h"
#include "meta/gifts/long_date.h"
#include "support/test_world.h"

namespace keyhole::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "DailyRewardsSaveState";

class GiftCalendarTest : public testing::Test {
protected:
    /// Starts the game again that many days later.
    void ComeBack(int days) {
        // May be negative, which sets the clock back.
        today += std::chrono::days(days);
        calendar.emplace(2).UpdateClaimAvailability();
    }
    /// A letter a day: Available, Not available, Claimed, Today claimed.
    std::string Week() const {
        std::string letters;
        // Works because the state names begin with different letters.
        for (int day = 0; day < meta::kDaysInWeek; ++day) letters += engine::EnumName(calendar->GetItemState(day))[0];
        return letters;
    }

    std::chrono::local_days today{2027y / 2 / 27};
    // Reads the date at each call, so a change to today takes effect at once. The hour is late, so
    // whole days must be counted by date.
    TestWorld test{EngineTypes(), {.calendar = [this] { return today + 23h; }}};
    engine::Preferences& store = test.world.Use<engine::Preferences>();
    std::optional<meta::GiftCalendar> calendar;
};

TEST_F(GiftCalendarTest, EachDayOpensOneMoreGiftAndASkippedDayStartsTheWeekOver) {
    ComeBack(0);
    EXPECT_FALSE(calendar->TryClaim(1));
    EXPECT_TRUE(calendar->TryClaim(0));
    EXPECT_FALSE(calendar->TryClaim(0));
    EXPECT_EQ(store.Get(kKey), R"({"additionalDays":0,"lastActiveDate":"Saturday, 27 February 2027","currentWeek":0,)"
                               R"("todayClaimIndex":0,"availableToClaim":[]})");
    // After the third start, on 1 March, the clock goes back five days and forward again without
    // opening or losing a gift. Two days on is 3 March; with 2 March skipped, the week starts
    // over.
    for (const auto& [days, week] : std::vector<std::pair<int, std::string>>{
             {0, "TNNNNNN"}, {1, "CANNNNN"}, {1, "CAANNNN"}, {-5, "CAANNNN"}, {5, "CAANNNN"}, {2, "ANNNNNN"}}) {
        ComeBack(days);
        EXPECT_EQ(Week(), week) << days;
    }
}

TEST_F(GiftCalendarTest, AWeekLosesItsUnclaimedDaysAndTheLastWeekRepeats) {
    ComeBack(0);
    for (int week = 0; week < 2; ++week) {
        for (int day = 0; day < meta::kDaysInWeek; ++day) {
            // Moves the calendar on by a day while the date stays the same.
            calendar->AddDay();
            ComeBack(0);
        }
        EXPECT_EQ(Week(), "ANNNNNN");
        // The first pass leads from week 0 to week 1. The calendar has two weeks, so the second
        // pass ends in week 1 again.
        EXPECT_EQ(calendar->CurrentWeek(), 1);
    }
}

TEST_F(GiftCalendarTest, ADamagedRecordIsBroughtIntoRange) {
    store.Set(kKey, R"({"additionalDays":2147483647,"lastActiveDate":"soon","currentWeek":-4,"todayClaimIndex":-9,)"
                    R"("availableToClaim":[-1,7,0,0]})");
    ComeBack(0);
    // Of the saved days -1 and 7 are outside the week and the second 0 is a repeat, which leaves
    // day 0. This start opens day 1.
    EXPECT_EQ(Week(), "AANNNNN");
    EXPECT_EQ(calendar->CurrentWeek(), 0);
    EXPECT_TRUE(calendar->TryClaim(0) && calendar->TryClaim(1));
    EXPECT_FALSE(calendar->HasReward());

    // Out of range is as good as unwritten: the first week, and yesterday's first gift taken.
    store.Set(kKey, R"({"lastActiveDate":"","currentWeek":2147483647,"todayClaimIndex":2147483647})");
    ComeBack(0);
    EXPECT_EQ(Week(), "CANNNNN");
    EXPECT_EQ(calendar->CurrentWeek(), 0);
}

TEST(LongDate, ReadsOnlyWhatItWrites) {
    EXPECT_EQ(meta::ParseLongDate("Tuesday, 29 February 2028"), std::chrono::local_days(2028y / 2 / 29));
    // February 2027 has no 29th, though the day after the 28th is indeed a Monday. Cut to eight
    // bits, 257 would be 1, and 1 January 2027 is a Friday, so the weekday alone would not give
    // that text away.
    for (const char* text : {"", "Monday, 29 February 2027", "Tuesday, 29 Februar 2028", "Friday, 257 January 2027"}) {
        EXPECT_FALSE(meta::ParseLongDate(text)) << text;
    }
}

}  // namespace
}  // namespace keyhole::test
