/*
 * Evaluates a keyed curve at a fraction of its clip. Sample reads the slopes unless steps or an
 * ease are set, so ComputeSlopes must run again after the keys change.
 */
#include "engine/animation/track.h"

#include "engine/math/smooth_line.h"

namespace keyhole::engine {

void Track::ComputeSlopes(bool loop) {
    using smooth_line::Chord, smooth_line::SlopeBetween;
    // End slopes stay 0 unless the ends are joined below.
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
    // With repeat 2 and shift 0.25, time 0.5 becomes 1.25 and then 0.25. A whole number lands on
    // 1, not 0, so a lap ends on its last key.
    if (time > 1) time -= std::ceil(time) - 1;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // Time lies strictly between the first and last key here, so the search ends within the keys.
    std::size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    if (steps) return from.y;
    if (ease) return from.y + (to.y - from.y) * Eased(*ease, (time - from.x) / (to.x - from.x));
    return smooth_line::Sample(from, slopes[next - 1], to, slopes[next], time);
}

}  // namespace keyhole::engine
