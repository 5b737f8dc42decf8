#pragma once

#include "engine/engine.h"

namespace keyhole::meta {
struct AnalyticsEventSendData;
struct SkinUnlockedEventData;
struct VideoAdsStartedData;
struct VideoAdsWatchedData;
}  // namespace keyhole::meta

namespace keyhole::core {

/// From the ads to the analytics service.
struct AdsAnalyticsEvents {
    Event<const meta::VideoAdsWatchedData&> VideoAdsWatched;
    Event<const meta::VideoAdsStartedData&> VideoAdsStarted;
    Event<const meta::VideoAdsStartedData&> VideoAdsAvailable;
    Event<const meta::AnalyticsEventSendData&> AdRevenuePaid;
};

/// From the shop to the analytics service.
struct GameAnalyticsEvents {
    Event<const meta::SkinUnlockedEventData&> SkinUnlocked;
};

}  // namespace keyhole::core
