/*
 * Keeps running totals of attempts, goals and time in one saved record, and maps social events to
 * their names. Each update loads the record, changes it and saves it whole; a missing record
 * counts as zeros.
 */
#include "meta/unwired/early_analytics.h"

#include "core/saving/data_saver.h"

namespace keyhole::meta {

namespace {

constexpr std::string_view kAttemptsKey = "AttemptsData";

}  // namespace

AttemptsInfo AnalyticsManagerOld::GetAttemptsInfo() {
    return core::DataSaver::Get<AttemptsInfo>(kAttemptsKey).value_or(AttemptsInfo());
}

void AnalyticsManagerOld::SetAttemptsInfo(const AttemptsInfo& info) {
    core::DataSaver::Save(kAttemptsKey, info);
}

void AnalyticsManagerOld::OnLose(int goals) {
    // With 2 attempts and 5 goals saved, losing with 3 goals stores 3 and 8.
    AttemptsInfo info = GetAttemptsInfo();
    ++info.Attempts;
    info.Goals += goals;
    SetAttemptsInfo(info);
}

void AnalyticsManagerOld::SaveCompleteTime(float timeSinceStart) {
    AttemptsInfo info = GetAttemptsInfo();
    info.CompleteTime += timeSinceStart;
    SetAttemptsInfo(info);
}

std::string_view SocialEventsManager::EventName(SocialEventType eventType) {
    constexpr std::array kNames{"game_start", "level_achieved", "banner_shown", "ad_shown_interstitial", "omc_shown"};
    // The names follow the enum's order, so both must change together; a value past the end
    // throws.
    return kNames.at(static_cast<std::size_t>(eventType));
}

}  // namespace keyhole::meta
