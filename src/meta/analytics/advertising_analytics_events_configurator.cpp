/*
 * Turns ad payloads into analytics events, without keeping any state. The available, started and
 * watched events share one set of parameters; the watched event adds those of a level. The revenue
 * event is built separately and is the only one here marked for the revenue provider.
 */
#include "meta/analytics/advertising_analytics_events_configurator.h"

#include "engine/platform/web.h"
#include "meta/analytics/game_events_configurator.h"

namespace keyhole::meta {

namespace {

// Stands in for the level's name, difficulty and type when no level start is known.
constexpr const char* kNewPlayer = "new_player";

// Texts are lowered here, so a placement "Shop" goes out as "shop". The connection is read when
// the event is built, not when the payload was made.
AnalyticsEventSendData AdEvent(std::string name, const VideoAdsStartedData& data) {
    return {std::move(name),
            {{"ad_type", ToLower(engine::EnumName(data.AdType))},
             {"placement", ToLower(data.Placement)},
             {"result", ToLower(data.Result)},
             {"connection", engine::ToText(engine::Web::IsReachable())}}};
}

}  // namespace

AnalyticsEventSendData AdvertisingAnalyticsEventsConfigurator::Available(const VideoAdsStartedData& data) {
    return AdEvent("video_ads_available", data);
}

AnalyticsEventSendData AdvertisingAnalyticsEventsConfigurator::Started(const VideoAdsStartedData& data) {
    return AdEvent("video_ads_started", data);
}

AnalyticsEventSendData AdvertisingAnalyticsEventsConfigurator::Watched(
    const VideoAdsWatchedData& data, const std::optional<StartLevelProgressionData>& lastStart) {
    AnalyticsEventSendData event = AdEvent("video_ads_watch", data);
    // Without a recorded start the level parameters are still added, filled with the placeholder
    // and a zero, rather than left out.
    if (lastStart) {
        GameEventsConfigurator::AddLevelParameters(event, *lastStart, lastStart->LevelRandom);
    } else {
        GameEventsConfigurator::AddLevelParameters(
            event, {.LevelName = kNewPlayer, .LevelDifficult = kNewPlayer, .LevelType = kNewPlayer}, 0);
    }
    return event;
}

AnalyticsEventSendData AdvertisingAnalyticsEventsConfigurator::Revenue(const engine::AdInfo& ad,
                                                                       const std::string& countryCode) {
    // Nothing is lowered here. The value parameter must keep its shared name, because the revenue
    // provider looks it up by that name and drops an event without it.
    return {"purchase",
            {{kAdUnitParameter, ad.unit},
             {"currency", "USD"},
             {"networkName", ad.network},
             {kValueParameter, ad.revenue},
             {"location", countryCode}},
            AnalyticsProvider::Revenue};
}

}  // namespace keyhole::meta
