/*
 * Reads and writes the clock of the running world, so it keeps no state of its own and needs a
 * world before any call.
 */
#include "engine/time/time.h"

#include <ctime>

#include "engine/scene/world.h"

namespace keyhole::engine {

float Time::Now() {
    return static_cast<float>(GetWorld().GetClock().now);
}
float Time::RealNow() {
    return static_cast<float>(GetWorld().GetClock().realNow);
}
float Time::Delta() {
    return GetWorld().GetClock().delta;
}
float Time::RealDelta() {
    return GetWorld().GetClock().realDelta;
}
float Time::Scale() {
    return GetWorld().GetClock().scale;
}
void Time::SetScale(float scale) {
    // A negative scale is stored as zero: -0.5 becomes 0.
    GetWorld().GetClock().scale = std::max(scale, 0.0f);
}
long Time::Frame() {
    return GetWorld().GetClock().frame;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    GetWorld().GetClock().targetFrameRate = framesPerSecond;
}

std::chrono::local_seconds Time::LocalNow() {
    if (const auto& calendar = GetWorld().Options().calendar) return calendar();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the offset from UTC in seconds, daylight saving included, so at UTC+1 this adds
    // 3600 to get wall-clock time.
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

}  // namespace keyhole::engine
