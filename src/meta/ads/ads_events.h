/*
 * Declares the ad kinds, the channel for rewarded availability and the analytics payloads.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

enum class AdType { None, Rewarded, Interstitial, Banner };

struct AdsEvents {
    Event<bool> RewardedAdAvailabilityChanged;
};

struct VideoAdsStartedData {
    meta::AdType AdType = meta::AdType::None;
    std::string Placement;
    std::string Result;
};

// Adds no field, but gives watched ads a type of their own.
struct VideoAdsWatchedData : VideoAdsStartedData {};

}  // namespace keyhole::meta
