#pragma once

#include "meta/analytics/analytics_event.h"
#include "meta/analytics/level_progression_data.h"
#include "meta/skins/item_category.h"

namespace keyhole::mechanics {
enum class PowerUpType;
}

namespace keyhole::meta {

struct SkinUnlockedEventData;

/// Makes the events about levels and skins.
struct GameEventsConfigurator {
    static AnalyticsEventSendData LevelStart(const StartLevelProgressionData& data);
    static AnalyticsEventSendData LevelFinish(const FinishLevelProgressionData& data);
    static AnalyticsEventSendData LevelStartWithSkin(std::string_view skinName, ItemCategory category);
    static AnalyticsEventSendData SkinUnlock(const SkinUnlockedEventData& data);

    /// Appends "level_number" to "level_type". The events differ in the type of "level_random".
    static void AddLevelParameters(AnalyticsEventSendData& event, const StartLevelProgressionData& level,
                                   engine::AnalyticsValue levelRandom);
};

struct AnalyticsEventsExtension {
    /// The power-up's name in ad placements.
    static std::string ToAnalyticEvent(mechanics::PowerUpType type);
};

}  // namespace keyhole::meta
