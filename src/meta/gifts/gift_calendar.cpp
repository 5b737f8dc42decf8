/*
 * Keeps the progress of the reward week in a saved record: the last active date, the index of the
 * current day and the list of days still to claim. UpdateClaimAvailability compares that date with
 * Today and either opens the next day or starts the week over, and TryClaim takes a day off the
 * list. Today includes the extra days of AddDay, so the comparison follows them too.
 */
#include "meta/gifts/gift_calendar.h"

#include "core/saving/data_saver.h"
#include "meta/gifts/long_date.h"

namespace keyhole::meta {

GiftCalendar::GiftCalendar(int weeksCount) : _weeksCount(weeksCount) {
    const auto saved = core::DataSaver::Get<DailyRewardsSaveState>();
    // A first run has day 0 open and today as the last active date, so an update on the same day
    // changes nothing.
    _state = saved.value_or(DailyRewardsSaveState{.lastActiveDate = ToLongDate(Today()), .availableToClaim = {0}});
    // An index outside 0..6 has no card to claim it, and would keep HasReward true.
    std::erase_if(_state.availableToClaim, [](int index) { return index < 0 || index >= kDaysInWeek; });
}

bool GiftCalendar::UpdateClaimAvailability() {
    const std::chrono::local_days today = Today();
    // An unreadable date counts as yesterday, so the next day opens and the week is not reset.
    const auto lastActive = ParseLongDate(_state.lastActiveDate).value_or(today - std::chrono::days(1));
    const auto daysPassed = (today - lastActive).count();
    // Also covers a clock that was set back: nothing moves until the date passes the saved one.
    if (daysPassed <= 0) return false;
    if (daysPassed == 1) {
        OpenNextDay();
    } else {
        ResetProgression();
    }
    _state.lastActiveDate = ToLongDate(today);
    Save();
    return true;
}

bool GiftCalendar::TryClaim(int index) {
    if (std::erase(_state.availableToClaim, index) == 0) return false;
    Save();
    return true;
}

void GiftCalendar::AddDay() {
    // The date is stamped before the increment, so Today ends up exactly one day ahead and the
    // next update opens a day instead of resetting.
    _state.lastActiveDate = ToLongDate(Today());
    ++_state.additionalDays;
    Save();
}

void GiftCalendar::Save() const {
    core::DataSaver::Save(_state);
}

DailyRewardState GiftCalendar::GetItemState(int index) const {
    // The list is checked first, because an earlier day that was left unclaimed stays available
    // until the week restarts.
    if (std::ranges::count(_state.availableToClaim, index) > 0) return DailyRewardState::Available;
    if (index < _state.todayClaimIndex) return DailyRewardState::Claimed;
    return index == _state.todayClaimIndex ? DailyRewardState::TodayClaimed : DailyRewardState::NotAvailable;
}

std::chrono::local_days GiftCalendar::Today() const {
    return std::chrono::floor<std::chrono::days>(Time::LocalNow()) + std::chrono::days(_state.additionalDays);
}

void GiftCalendar::ResetProgression() {
    _state.todayClaimIndex = 0;
    _state.availableToClaim = {0};
}

void GiftCalendar::OpenNextDay() {
    // After index 6 the increment gives 7, so the next week begins at index 0 and days still
    // unclaimed are dropped.
    if (++_state.todayClaimIndex < kDaysInWeek) return _state.availableToClaim.push_back(_state.todayClaimIndex);
    ++_state.currentWeek;
    ResetProgression();
}

}  // namespace keyhole::meta
