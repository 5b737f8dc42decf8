/*
 * Runs one rewarded request at a time, from TryShow to Answer. With ads enabled the answer comes
 * from the source's notifications: a reward answers true, closing without one or failing to
 * display answers false. With ads disabled a short timer grants the reward instead. Each change
 * that can affect loading is followed by an announcement of availability.
 */
#include "meta/ads/rewarded_ad_module.h"

namespace keyhole::meta {

namespace {

// Keeps the free reward off the call stack of TryShow, so the caller gets its true before its
// callback runs.
constexpr float kFreeRewardDelay = 0.05f;

}  // namespace

RewardedAdModule::RewardedAdModule(std::string adUnitId, core::AdsAnalyticsEvents& analytics, AdsEvents& adsEvents,
                                   std::function<void()> succeedWatchCallback)
    : AdModule(engine::AdFormat::Rewarded, std::move(adUnitId), analytics),
      _adsEvents(adsEvents),
      _succeedWatchCallback(std::move(succeedWatchCallback)) {}

void RewardedAdModule::Initialize() {
    _unavailablePlacements.clear();
    engine::AdNotifications& on = Notifications();
    on.Loaded.Add(this, &RewardedAdModule::AnnounceAvailability);
    on.LoadFailed.Add(this, &RewardedAdModule::AnnounceAvailability);
    on.DisplayFailed.Add(this, &RewardedAdModule::HandleDisplayFailed);
    on.RewardReceived.Add(this, &RewardedAdModule::HandleReward);
    on.Hidden.Add(this, &RewardedAdModule::HandleHidden);
    // Comes last, because the base starts the first load and these handlers must already be
    // listening.
    AdModule::Initialize();
}

bool RewardedAdModule::TryShow(IAdvertisingService::RewardCallback callback, std::string_view placement) {
    if (_isLaunched) return false;
    // Kept for the later reports, since the notifications do not say which placement asked.
    _placement = placement;
    ReportAvailability(placement);
    if (!IsAvailable()) return false;

    _isLaunched = true;
    _hasReward = false;
    _callback = std::move(callback);
    ReportStarted(placement);
    // IsAvailable also holds when ads are disabled, so reaching this point does not mean that an
    // ad is loaded.
    if (IsEnabled()) {
        Show();
    } else {
        _freeReward = tween::After(this, kFreeRewardDelay, [this] { Answer(true); }).OutliveKillAll();
    }
    return true;
}

void RewardedAdModule::Answer(bool rewarded) {
    _isLaunched = false;
    // When a request is cancelled early, its free reward may still be waiting; left alive, it
    // would answer the next request instead.
    _freeReward.Kill();
    if (const auto callback = std::exchange(_callback, {})) {
        engine::Guarded("An ad's caller", [&] { callback(rewarded); });
    }
}

void RewardedAdModule::ReportAvailability(std::string_view placement) {
    if (IsAvailable()) {
        _unavailablePlacements.clear();
        ReportAvailable(placement, true);
    } else if (_unavailablePlacements.emplace(placement).second) {
        ReportAvailable(placement, false);
    }
}

void RewardedAdModule::HandleReward() {
    Log::Info("Reward");
    ReportWatched(_placement);
    // Tells HandleHidden that this ad has been reported and answered, so that closing it does not
    // count as canceled.
    _hasReward = true;
    _succeedWatchCallback();
    Answer(true);
}

void RewardedAdModule::HandleHidden() {
    Log::Info("RewardedAdDismissedEvent");
    if (!_hasReward) {
        ReportCanceled(_placement);
        Answer(false);
    }
    Load();
    AnnounceAvailability();
}

void RewardedAdModule::HandleDisplayFailed() {
    Answer(false);
    Load();
    AnnounceAvailability();
}

}  // namespace keyhole::meta
