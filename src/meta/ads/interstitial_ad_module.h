#pragma once

#include "meta/ads/ad_module.h"
#include "meta/ads/advertising_service.h"
#include "meta/ads/advertising_settings.h"

namespace keyhole::meta {

/// The ads between levels, held back by a cooldown and a first level.
class InterstitialAdModule : public AdModule {
public:
    InterstitialAdModule(std::string adUnitId, InterstitialSettings settings, core::AdsAnalyticsEvents& analytics);

    bool IsAvailable() const override { return IsEnabled() && IsReady(); }
    void Initialize() override;

    bool CanShowByTime() const { return Time::Now() - _lastShowTime > static_cast<float>(_settings.cooldown); }
    bool CanShowByLevel(int level) const { return level >= _settings.startShowLevel; }
    void ResetLastShowTime() { _lastShowTime = Time::Now(); }
    bool TryShow(int level, IAdvertisingService::CloseCallback closeCallback);
    /// Runs the caller's callback, if it is still owed.
    void Answer();

private:
    void HandleHidden();
    void HandleDisplayFailed();

    InterstitialSettings _settings;
    float _lastShowTime = 0;
    IAdvertisingService::CloseCallback _closeCallback;
};

}  // namespace keyhole::meta
