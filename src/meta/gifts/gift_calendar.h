#pragma once

#include "meta/gifts/daily_rewards_data.h"

namespace keyhole::meta {

struct DailyRewardsSaveState {
    /// More days or weeks than anyone plays; a larger number comes from a damaged record.
    static constexpr int kLargestCount = 100'000;

    void Fields(engine::FieldVisitor& field) {
        field("additionalDays", additionalDays, 0, kLargestCount);
        field("lastActiveDate", lastActiveDate);
        field("currentWeek", currentWeek, 0, kLargestCount);
        field("todayClaimIndex", todayClaimIndex, 0, kDaysInWeek - 1);
        field("availableToClaim", availableToClaim);
    }

    int additionalDays = 0;      ///< Added to the real date by the developer's cheat.
    std::string lastActiveDate;  ///< The last day on which the calendar moved.
    int currentWeek = 0;
    int todayClaimIndex = 0;
    std::vector<int> availableToClaim;
};

/// Which days of the week may be claimed. Each new day opens one more, and a skipped day starts the week over. Every
/// change is saved at once.
class GiftCalendar {
public:
    /// Loads the saved record and brings it into range.
    explicit GiftCalendar(int weeksCount);

    /// Moves on to today, and tells whether that changed anything.
    bool UpdateClaimAvailability();
    /// False when the day is not available.
    bool TryClaim(int index);
    /// Makes it tomorrow from now on.
    void AddDay();
    void Save() const;

    DailyRewardState GetItemState(int index) const;
    bool HasReward() const { return !_state.availableToClaim.empty(); }
    int CurrentWeek() const { return std::min(_state.currentWeek, _weeksCount - 1); }
    std::chrono::local_days Today() const;

private:
    void ResetProgression();
    void OpenNextDay();

    int _weeksCount;
    DailyRewardsSaveState _state;
};

}  // namespace keyhole::meta
