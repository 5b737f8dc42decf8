#include "engine/animation/track.h"

namespace keyhole::engine {

namespace {

float Chord(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean, which is flat at a peak and never steep enough to overshoot.
float SlopeBetween(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

void Track::ComputeSlopes(bool loop) {
    slopes.assign(keys.size(), 0);
    if (keys.size() < 2) return;
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        slopes[i] = SlopeBetween(Chord(keys[i - 1], keys[i]), Chord(keys[i], keys[i + 1]));
    }
    if ((loop || repeat > 1) && keys.front().x == 0 && keys.back().x == 1) {
        slopes.front() = slopes.back() = SlopeBetween(Chord(keys[last - 1], keys[last]), Chord(keys[0], keys[1]));
    }
}

float Track::Sample(float time) const {
    time = time * static_cast<float>(repeat) + shift;
    if (time > 1) time -= std::ceil(time) - 1;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    std::size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 from = keys[next - 1];
    const Vec2 span = keys[next] - from;
    const float t = (time - from.x) / span.x;
    if (steps) return from.y;
    if (ease) return from.y + span.y * Eased(*ease, t);
    const float rest = 1 - t;
    return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * rest * (slopes[next - 1] * rest - slopes[next] * t);
}

}  // namespace keyhole::engine
