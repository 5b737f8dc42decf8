#pragma once

#include "engine/platform/analytics_sinks.h"

namespace keyhole::meta {

enum class AnalyticsProvider { Events = 0, Revenue = 2 };

struct AnalyticsEventSendData {
    std::string Name;
    engine::AnalyticsParameters Parameters;
    AnalyticsProvider Provider = AnalyticsProvider::Events;
};

namespace AnalyticsEventNames {
inline constexpr const char* LevelStarted = "level_start";
inline constexpr const char* FinishLevel = "level_finish";
}  // namespace AnalyticsEventNames

namespace GameResult {
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* GameClosed = "game_closed";
}  // namespace GameResult

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SendEvent(const AnalyticsEventSendData& data) = 0;
    /// Also empties the provider's buffer.
    virtual void SendEventNow(const AnalyticsEventSendData& data) = 0;
};

/// The names and texts of events are written in lower case.
std::string ToLower(std::string_view text);

}  // namespace keyhole::meta
