#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

/// The ad units of one platform.
struct AdTypesKeys {
    void Fields(engine::FieldVisitor& field) {
        field("rewarded", rewarded);
        field("interstitial", interstitial);
    }

    std::string rewarded;
    std::string interstitial;
};

struct InterstitialSettings {
    void Fields(engine::FieldVisitor& field) {
        field("cooldown", cooldown);
        field("startShowLevel", startShowLevel);
    }

    int cooldown = 0;        ///< Seconds of game time between two.
    int startShowLevel = 0;  ///< The count of finished levels from which they show.
};

/// settings/advertising. The key and the unit ids are never logged.
struct AdvertisingSettings {
    void Fields(engine::FieldVisitor& field) {
        field("sdkKey", sdkKey);
        field("interstitialSettings", interstitialSettings);
        field("androidAdsKeys", androidAdsKeys);
        field("iOSAdsKeys", iOSAdsKeys);
    }

    const AdTypesKeys& Keys() const { return androidAdsKeys; }

    std::string sdkKey;
    InterstitialSettings interstitialSettings;
    AdTypesKeys androidAdsKeys;
    AdTypesKeys iOSAdsKeys;
};

}  // namespace keyhole::meta
