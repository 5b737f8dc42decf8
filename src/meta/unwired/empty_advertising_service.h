/*
 * Stands in for an advertising service by answering through short timers instead of ads. Callers
 * see the usual sequence: an availability event after Initialize, then an accepted request whose
 * reward arrives later.
 */
#pragma once

#include "meta/ads/ads_events.h"
#include "meta/ads/advertising_service.h"

namespace keyhole::meta {

/// For a build without ads: every reward is granted, and nothing is ever shown.
class EmptyAdvertisingService : public IAdvertisingService, public engine::Referable {
public:
    void Inject(engine::Injector& inject) { inject(_adsEvents); }
    void Initialize() {
        const auto announce = [this] { _adsEvents->RewardedAdAvailabilityChanged.Raise(true); };
        tween::After(this, kAnnounceDelay, announce).OutliveKillAll();
    }

    bool IsRewardedAvailable() const override { return true; }
    bool IsInterstitialAvailable() const override { return true; }
    bool TryShowRewarded(RewardCallback callback, std::string_view /*placement*/) override {
        // The reward must not arrive within the call: ShopItemPurchaseByAds locks its view after
        // this returns true, and an earlier answer would unlock it too soon.
        tween::After(this, kRewardDelay, [callback] { callback(true); }).SetRealTime(false).OutliveKillAll();
        return true;
    }
    bool TryShowInterstitial(std::string_view /*placement*/, int /*level*/, CloseCallback /*callback*/) override {
        // False means that no ad started, and the close callback is dropped without being called.
        return false;
    }
    void ToggleAllAdsEnabled(bool /*isActive*/) override {}
    void CancelRunningAd() override {}

private:
    static constexpr float kAnnounceDelay = 1;
    static constexpr float kRewardDelay = 0.1f;

    AdsEvents* _adsEvents = nullptr;
};

}  // namespace keyhole::meta
