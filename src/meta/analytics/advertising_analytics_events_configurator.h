/*
 * Declares the builders for ad events, along with two parameter names that the revenue provider
 * also relies on.
 */
#pragma once

#include "engine/platform/ad_source.h"
#include "meta/ads/ads_events.h"
#include "meta/analytics/analytics_event.h"
#include "meta/analytics/level_progression_data.h"

namespace keyhole::meta {

/// Makes the events about ads.
struct AdvertisingAnalyticsEventsConfigurator {
    // Values under this name are replaced by "(hidden)" in the revenue provider's log text.
    static constexpr const char* kAdUnitParameter = "adUnitIdentifier";
    // The revenue provider reads the amount from the parameter with this name.
    static constexpr const char* kValueParameter = "value";

    static AnalyticsEventSendData Available(const VideoAdsStartedData& data);
    static AnalyticsEventSendData Started(const VideoAdsStartedData& data);
    static AnalyticsEventSendData Watched(const VideoAdsWatchedData& data,
                                          const std::optional<StartLevelProgressionData>& lastStart);
    static AnalyticsEventSendData Revenue(const engine::AdInfo& ad, const std::string& countryCode);
};

}  // namespace keyhole::meta
