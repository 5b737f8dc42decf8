#pragma once

#include "characters/units/unit_role.h"
#include "core/events/analytics_events.h"
#include "meta/analytics/analytics_providers.h"

namespace keyhole::meta {

class LevelProgressionHolder;
struct FinishLevelProgressionData;

/// Passes every event to its provider, and turns what the ad and skin channels carry into events.
class AnalyticsService : public IAnalyticsService {
public:
    void Inject(engine::Injector& inject) {
        inject(_levelProgressionHolder, _adsAnalyticsEvents, _gameAnalyticsEvents);
    }
    void Initialize();
    void Dispose() { _disposable.Clear(); }

    void SendEvent(const AnalyticsEventSendData& data) override;
    void SendEventNow(const AnalyticsEventSendData& data) override;

    void TrackStartLevelProgression(characters::UnitRole playerRole);
    /// The result is one of GameResult; the progress is read from the result tracker.
    void TrackFinishLevelProgression(std::string_view result);
    void TrackLeaveLevelProgression(const FinishLevelProgressionData& data);

private:
    LevelProgressionHolder* _levelProgressionHolder = nullptr;
    core::AdsAnalyticsEvents* _adsAnalyticsEvents = nullptr;
    core::GameAnalyticsEvents* _gameAnalyticsEvents = nullptr;
    std::map<AnalyticsProvider, std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
    Subscriptions _disposable;
};

}  // namespace keyhole::meta
