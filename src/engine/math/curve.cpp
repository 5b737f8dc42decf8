/*
 * Evaluates a curve as an ease when it has no keys, and otherwise as a cubic between the two keys
 * round the time, with slopes taken from the neighbouring chords.
 */
#include "engine/math/curve.h"

#include "engine/math/smooth_line.h"

namespace keyhole::engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return Eased(_ease, Clamp01(time));
    // Written as a negation so that a not-a-number time also takes the first key's value.
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    // The time now lies strictly between the first and last keys, so the search stops in range.
    std::size_t next = 1;
    while (_keys[next].x <= time) ++next;
    return smooth_line::Sample(_keys[next - 1], SlopeAt(next - 1), _keys[next], SlopeAt(next), time);
}

float Curve::SlopeAt(std::size_t key) const {
    const auto slopeAfter = [this](std::size_t i) { return smooth_line::Chord(_keys[i], _keys[i + 1]); };
    if (key == 0) return slopeAfter(0);
    if (key + 1 == _keys.size()) return slopeAfter(key - 1);
    return smooth_line::SlopeBetween(slopeAfter(key - 1), slopeAfter(key));
}

}  // namespace keyhole::engine
