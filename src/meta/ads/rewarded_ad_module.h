#pragma once

#include <set>

#include "meta/ads/ad_module.h"
#include "meta/ads/advertising_service.h"

namespace keyhole::meta {

/// The ads that the player chooses to watch for a reward.
class RewardedAdModule : public AdModule {
public:
    RewardedAdModule(std::string adUnitId, core::AdsAnalyticsEvents& analytics, AdsEvents& adsEvents,
                     std::function<void()> succeedWatchCallback);

    /// With ads switched off there is always a reward to be had.
    bool IsAvailable() const override { return !IsEnabled() || IsReady(); }
    void Initialize() override;

    bool TryShow(IAdvertisingService::RewardCallback callback, std::string_view placement);
    /// Runs the caller's callback, if it is still owed.
    void Answer(bool rewarded);
    void AnnounceAvailability() const { _adsEvents.RewardedAdAvailabilityChanged.Raise(IsAvailable()); }

private:
    void ReportAvailability(std::string_view placement);
    void HandleReward();
    void HandleHidden();
    void HandleDisplayFailed();

    AdsEvents& _adsEvents;
    std::function<void()> _succeedWatchCallback;
    IAdvertisingService::RewardCallback _callback;
    std::string _placement;
    std::set<std::string> _unavailablePlacements;  ///< Reported already, since an ad was last available.
    Tween _freeReward;
    /// From an accepted request to its answer; a second request in between would take the first one's answer.
    bool _isLaunched = false;
    bool _hasReward = false;
};

}  // namespace keyhole::meta
