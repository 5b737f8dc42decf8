#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

/// How bots turn on the spot. The routines take their transform and callbacks by value, as routines must.
namespace turning {

inline constexpr float kLookSpeed = 180;  ///< Degrees a second.
inline constexpr float kLookPause = 0.4f;

/// The heading from which the point lies straight ahead.
Quat Toward(const engine::Transform& bot, Vec3 point);
/// Turns for this frame; false when there was nothing left to turn.
bool Step(engine::Transform& bot, Quat heading, float degreesPerSecond);

/// Two quick glances over a shoulder, each to a random side.
Tween LookBack(engine::Transform& bot, float secondsPerGlance);
/// The small turn of a bot that has walls all round it.
Tween TurnOnTheSpot(engine::Transform& bot);
/// Turns to a random heading, pauses, sways to both sides and calls `finish`. It ends early, and without that call, if
/// `interrupt` answers true during the first turn.
Routine LookAround(Ref<engine::Transform> bot, std::function<bool()> interrupt, std::function<void()> finish);

}  // namespace turning

}  // namespace keyhole::characters
