/*
 * Routes events to the provider named in them, and subscribes to the ad and skin channels so that
 * what is raised there becomes events. Initialize creates the providers and then the
 * subscriptions, so it must run after Inject and before the first event is sent. Level starts and
 * finishes take the immediate path, which also flushes the events sink.
 */
#include "meta/analytics/analytics_service.h"

#include "meta/analytics/advertising_analytics_events_configurator.h"
#include "meta/analytics/game_events_configurator.h"
#include "meta/analytics/level_progression_holder.h"

namespace keyhole::meta {

void AnalyticsService::Initialize() {
    // Both providers exist before any subscription is made, because sending looks them up with
    // at(), which throws when the entry is missing.
    _analyticsProviders[AnalyticsProvider::Events] = std::make_unique<EventsAnalyticsProvider>();
    _analyticsProviders[AnalyticsProvider::Revenue] = std::make_unique<RevenueAnalyticsProvider>();

    using Ads = AdvertisingAnalyticsEventsConfigurator;
    _disposable += _adsAnalyticsEvents->VideoAdsWatched.Subscribe(
        [this](const auto& data) { SendEvent(Ads::Watched(data, _levelProgressionHolder->LastStart())); });
    _disposable += _adsAnalyticsEvents->VideoAdsStarted.Subscribe([this](const auto& data) {
        Log::Info("Ad started: {}, {}, {}", engine::EnumName(data.AdType), data.Placement, data.Result);
        SendEvent(Ads::Started(data));
    });
    _disposable +=
        _adsAnalyticsEvents->VideoAdsAvailable.Subscribe([this](const auto& data) { SendEvent(Ads::Available(data)); });
    // This channel already carries a finished event, built by the ad module, so it is passed on as
    // it is.
    _disposable += _adsAnalyticsEvents->AdRevenuePaid.Subscribe([this](const auto& event) { SendEvent(event); });
    _disposable += _gameAnalyticsEvents->SkinUnlocked.Subscribe(
        [this](const auto& data) { SendEvent(GameEventsConfigurator::SkinUnlock(data)); });
}

void AnalyticsService::SendEvent(const AnalyticsEventSendData& data) {
    _analyticsProviders.at(data.Provider)->Send(data);
}

void AnalyticsService::SendEventNow(const AnalyticsEventSendData& data) {
    _analyticsProviders.at(data.Provider)->SendNow(data);
}

void AnalyticsService::TrackStartLevelProgression(characters::UnitRole playerRole) {
    // Every role other than Hunter is tracked as "Hide".
    const char* mode = playerRole == characters::UnitRole::Hunter ? "Seek" : "Hide";
    SendEventNow(GameEventsConfigurator::LevelStart(_levelProgressionHolder->StartGame(mode)));
}

void AnalyticsService::TrackFinishLevelProgression(std::string_view result) {
    // Shares its last step with the record left by an earlier run, so both are sent in the same
    // form.
    TrackLeaveLevelProgression(_levelProgressionHolder->CrateFinishGameData(result));
}

void AnalyticsService::TrackLeaveLevelProgression(const FinishLevelProgressionData& data) {
    SendEventNow(GameEventsConfigurator::LevelFinish(data));
}

}  // namespace keyhole::meta
