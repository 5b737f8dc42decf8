#pragma once

#include "core/events/analytics_events.h"
#include "engine/platform/ad_source.h"
#include "meta/ads/ads_events.h"

namespace keyhole::meta {

/// Keeps one ad of a format loaded or loading, and reports what becomes of it.
class AdModule : public engine::Referable {
public:
    virtual bool IsAvailable() const = 0;
    /// Once the ad source is up.
    virtual void Initialize();

    AdType Type() const;
    /// True unless a source has voted against.
    bool IsEnabled() const;
    void ToggleIsEnabled(std::string_view source, bool isEnabled) { _isEnabledSources[source] = isEnabled; }
    float LoadRetryDelay() const;
    /// An ad that is called off before it is displayed was never seen: it earns nothing and is reported as canceled.
    void Cancel() { _isCanceled = !_isDisplayed; }

protected:
    AdModule(engine::AdFormat format, std::string adUnitId, core::AdsAnalyticsEvents& adsAnalyticsEvents);

    engine::AdNotifications& Notifications() const { return engine::GetAdSource().Of(_format); }
    bool IsReady() const { return engine::GetAdSource().IsReady(_format); }
    void Load();
    void Show();

    void ReportAvailable(std::string_view placement, bool isAvailable) const;
    void ReportStarted(std::string_view placement) const;
    void ReportWatched(std::string_view placement) const;
    void ReportCanceled(std::string_view placement) const;
    bool IsCanceled() const { return _isCanceled; }

private:
    void LoadWithDelay();
    VideoAdsStartedData Describe(std::string_view placement, std::string_view result) const;

    engine::AdFormat _format;
    std::string _adUnitId;
    core::AdsAnalyticsEvents& _adsAnalyticsEvents;
    std::map<std::string_view, bool> _isEnabledSources;
    float _loadRetryAttempt = 0;
    bool _isClicked = false;
    bool _isDisplayed = false;
    bool _isCanceled = false;
};

}  // namespace keyhole::meta
