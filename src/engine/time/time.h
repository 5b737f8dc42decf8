#pragma once

#include <chrono>

namespace keyhole::engine {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame counts as this long.
inline constexpr float kLongestFrame = 0.1f;

/// The state behind Time.
struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    long frame = 0;
    int targetFrameRate = 60;
};

/// The running world's clock, in seconds. Game time follows the scale; real time does not.
struct Time {
    static float Now();
    static float RealNow();
    /// This frame's length in game time; during a fixed step, that step's.
    static float Delta();
    static float RealDelta();
    static float Scale();
    static void SetScale(float scale);
    static long Frame();
    static void SetTargetFrameRate(int framesPerSecond);
    /// The date and time on the player's calendar.
    static std::chrono::local_seconds LocalNow();
};

}  // namespace keyhole::engine
