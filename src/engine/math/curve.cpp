#include "engine/math/curve.h"

namespace keyhole::engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return Eased(_ease, Clamp01(time));
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    std::size_t next = 1;
    while (_keys[next].x <= time) ++next;
    const Vec2 from = _keys[next - 1];
    const Vec2 span = _keys[next] - from;
    const float t = (time - from.x) / span.x;
    const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next)) * span.x;
    return from.y + span.y * t * t * (3 - 2 * t) + bend;
}

float Curve::SlopeAt(std::size_t key) const {
    const auto slopeAfter = [this](std::size_t i) { return (_keys[i + 1].y - _keys[i].y) / (_keys[i + 1].x - _keys[i].x); };
    if (key == 0) return slopeAfter(0);
    if (key + 1 == _keys.size()) return slopeAfter(key - 1);
    // The harmonic mean, flat at a peak, keeps the line between its keys.
    const float before = slopeAfter(key - 1);
    const float after = slopeAfter(key);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace keyhole::engine
