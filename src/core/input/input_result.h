#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// What the player's thumbs are doing.
struct InputResult {
    Vec2 MovementDirection{0};   ///< The stick's axes, each from -1 to 1.
    Vec2 RotationDirection{0};   ///< The last drag over the look area, in pixels.
    float JoystickDistance = 0;  ///< From 0 in the middle to 1 at the rim.
};

}  // namespace keyhole::core
