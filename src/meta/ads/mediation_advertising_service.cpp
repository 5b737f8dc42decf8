/*
 * Builds the rewarded and interstitial modules from the settings and passes each request to the
 * matching one. The modules start only when the ad source announces that it is up. Switching ads
 * off and cancelling act on both modules together.
 */
#include "meta/ads/mediation_advertising_service.h"

namespace keyhole::meta {

namespace {

// The modules keep their votes under a string_view, so the key must outlive them, as this literal
// does.
constexpr std::string_view kAllAds = "all ads";

}  // namespace

void MediationAdvertisingService::Initialize() {
    const AdTypesKeys& keys = _settings->Keys();
    _interstitialAdModule.emplace(keys.interstitial, _settings->interstitialSettings, *_adsAnalyticsEvents);
    // A watched rewarded ad also restarts the interstitial cooldown, so the two do not follow
    // closely on each other.
    _rewardedAdModule.emplace(keys.rewarded, *_adsAnalyticsEvents, *_adsEvents,
                              [this] { _interstitialAdModule->ResetLastShowTime(); });

    engine::AdSource& source = engine::GetAdSource();
    // Subscribed before the source is started, so that the announcement is not missed even if it
    // comes at once.
    _sourceInitialized = source.Initialized.Subscribe([this] {
        _rewardedAdModule->Initialize();
        _interstitialAdModule->Initialize();
    });
    source.Initialize({.key = _settings->sdkKey, .ageRestrictedUser = false, .creativeDebugger = false});
}

bool MediationAdvertisingService::TryShowRewarded(RewardCallback callback, std::string_view placement) {
    return _rewardedAdModule->TryShow(std::move(callback), placement);
}

bool MediationAdvertisingService::TryShowInterstitial(std::string_view /*placement*/, int level,
                                                      CloseCallback closeCallback) {
    return _interstitialAdModule->TryShow(level, std::move(closeCallback));
}

void MediationAdvertisingService::ToggleAllAdsEnabled(bool isActive) {
    _rewardedAdModule->ToggleIsEnabled(kAllAds, isActive);
    _interstitialAdModule->ToggleIsEnabled(kAllAds, isActive);
    // Comes after the vote, since availability depends on it: with ads off, a rewarded request
    // counts as available.
    _rewardedAdModule->AnnounceAvailability();
}

void MediationAdvertisingService::CancelRunningAd() {
    engine::GetAdSource().Close();
    _rewardedAdModule->Cancel();
    _interstitialAdModule->Cancel();
    // The closing ad may also announce that it is hidden. Each Answer takes the callback out
    // before running it, so the caller hears back once, whichever comes first.
    _rewardedAdModule->Answer(false);
    _interstitialAdModule->Answer();
}

}  // namespace keyhole::meta
