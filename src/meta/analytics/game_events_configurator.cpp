/*
 * Turns plain level and skin data into named analytics events, each a name with a list of key and
 * value pairs. All of it is static and stateless: callers get a finished event back and send it
 * themselves. A finish event is built on top of a start event, so both report a level under the
 * same keys in the same order.
 */
#include "meta/analytics/game_events_configurator.h"

#include "meta/skins/shop_items_purchaser.h"

namespace keyhole::meta {

AnalyticsEventSendData GameEventsConfigurator::LevelStart(const StartLevelProgressionData& data) {
    AnalyticsEventSendData event{AnalyticsEventNames::LevelStarted};
    // The flag is sent as text here, while AddLevelParameters takes whatever value type its caller
    // chooses for the same key.
    AddLevelParameters(event, data, engine::ToText(data.LevelRandom));
    event.Parameters.emplace_back("game_mode", ToLower(data.GameMode));
    return event;
}

AnalyticsEventSendData GameEventsConfigurator::LevelFinish(const FinishLevelProgressionData& data) {
    // The finish data derives from the start data, so LevelStart can read its base part. Only the
    // parameters are kept from that event, not its name: seven level values, then "game_mode",
    // then the four below.
    AnalyticsEventSendData event{AnalyticsEventNames::FinishLevel, LevelStart(data).Parameters};
    event.Parameters.insert(event.Parameters.end(), {{"result", ToLower(data.LevelResult)},
                                                     {"time", data.Time},
                                                     {"progress", data.Progress},
                                                     {"continue", data.Continue}});
    return event;
}

AnalyticsEventSendData GameEventsConfigurator::LevelStartWithSkin(std::string_view skinName, ItemCategory category) {
    return {"level_start_with_skin",
            {{"skin_name", ToLower(skinName)}, {"skin_type", ToLower(engine::EnumName(category))}}};
}

AnalyticsEventSendData GameEventsConfigurator::SkinUnlock(const SkinUnlockedEventData& data) {
    // The unlock type goes out exactly as given, while the skin's type and name are put in lower
    // case.
    return {"skin_unlock",
            {{"skin_type", ToLower(data.SkinType)},
             {"skin_name", ToLower(data.SkinName)},
             {"unlock_type", data.UnlockType}}};
}

void GameEventsConfigurator::AddLevelParameters(AnalyticsEventSendData& event, const StartLevelProgressionData& level,
                                                engine::AnalyticsValue levelRandom) {
    event.Parameters.insert(event.Parameters.end(), {{"level_number", level.LevelNumber},
                                                     {"level_name", ToLower(level.LevelName)},
                                                     {"level_count", level.TotalGamesPlayed},
                                                     {"level_diff", ToLower(level.LevelDifficult)},
                                                     {"level_loop", level.LevelLoop},
                                                     {"level_random", std::move(levelRandom)},
                                                     {"level_type", ToLower(level.LevelType)}});
}

// The enum's number picks the name, so the order of the table has to follow the order of
// PowerUpType. Number 0 gives "speed" and 5 gives "range_attack"; 6 and above give an empty
// string, and so does a negative number, which the cast turns into a huge index.
std::string AnalyticsEventsExtension::ToAnalyticEvent(mechanics::PowerUpType type) {
    constexpr std::array kNames{"speed", "astral_step", "x_ray", "invisibility", "freezing", "range_attack"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace keyhole::meta
