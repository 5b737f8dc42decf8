#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

/// The tries at the current level.
struct AttemptsInfo {
    void Fields(engine::FieldVisitor& field) {
        field("Attempts", Attempts);
        field("Goals", Goals);
        field("CompleteTime", CompleteTime);
    }

    int Attempts = 0;
    int Goals = 0;
    float CompleteTime = 0;
};

/// Keeps the saved AttemptsInfo, and sends nothing.
struct AnalyticsManagerOld {
    static AttemptsInfo GetAttemptsInfo();
    static void SetAttemptsInfo(const AttemptsInfo& info);

    static void OnLose(int goals);
    static void SaveCompleteTime(float timeSinceStart);
    static void LevelComplete() { SetAttemptsInfo({}); }
};

enum class SocialEventType { StartGame, LevelComplete, BannerShown, InterstitialShown, OmcShown };

/// The same bookkeeping for a scene, with the names that a social network would know the events by.
class SocialEventsManager : public engine::Component, public AnalyticsManagerOld {
public:
    static std::string_view EventName(SocialEventType eventType);
};

/// Holds the key of an install-attribution service. None is linked.
class InstallAttributionController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("apiKey", apiKey); }

    std::string apiKey;
};

}  // namespace keyhole::meta
