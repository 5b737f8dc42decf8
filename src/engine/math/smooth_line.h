#pragma once

#include "engine/math/math.h"

/// The pieces of a smooth line through (time, value) keys that never overshoots them.
namespace keyhole::engine::smooth_line {

/// The slope of the straight way between two keys.
inline float Chord(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// At the key between two chords: their harmonic mean, which is flat at a peak and never steep enough to overshoot.
inline float SlopeBetween(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The value at a time between two keys.
inline float Sample(Vec2 from, float fromSlope, Vec2 to, float toSlope, float time) {
    const Vec2 span = to - from;
    const float t = (time - from.x) / span.x;
    const float bend = t * (1 - t) * ((1 - t) * fromSlope - t * toSlope) * span.x;
    return from.y + span.y * t * t * (3 - 2 * t) + bend;
}

}  // namespace keyhole::engine::smooth_line
