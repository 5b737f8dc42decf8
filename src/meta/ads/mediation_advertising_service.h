/*
 * Puts both ad modules behind the one advertising interface. Inject has to fill the pointers
 * before Initialize reads them to build the modules. The other calls dereference the modules, so
 * they may come only after Initialize.
 */
#pragma once

#include "meta/ads/interstitial_ad_module.h"
#include "meta/ads/rewarded_ad_module.h"

namespace keyhole::meta {

/// The game's ads, from the world's ad source.
class MediationAdvertisingService : public IAdvertisingService {
public:
    void Inject(engine::Injector& inject) { inject(_settings, _adsAnalyticsEvents, _adsEvents); }
    void Initialize();

    bool IsRewardedAvailable() const override { return _rewardedAdModule->IsAvailable(); }
    bool IsInterstitialAvailable() const override { return _interstitialAdModule->IsAvailable(); }
    bool TryShowRewarded(RewardCallback callback, std::string_view placement) override;
    bool TryShowInterstitial(std::string_view placement, int level, CloseCallback closeCallback) override;
    void ToggleAllAdsEnabled(bool isActive) override;
    void CancelRunningAd() override;

private:
    const AdvertisingSettings* _settings = nullptr;
    core::AdsAnalyticsEvents* _adsAnalyticsEvents = nullptr;
    AdsEvents* _adsEvents = nullptr;
    // Empty until Initialize, because the unit ids come from the injected settings. It is declared
    // before the rewarded module, whose callback reaches into it, and so is destroyed after it.
    std::optional<InterstitialAdModule> _interstitialAdModule;
    std::optional<RewardedAdModule> _rewardedAdModule;
    Subscription _sourceInitialized;
};

}  // namespace keyhole::meta
