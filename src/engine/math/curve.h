#pragma once

#include <vector>

#include "engine/math/easing.h"
#include "engine/math/math.h"

namespace keyhole::engine {

/// A designer's function of time: an ease over 0..1, or a smooth line through keys that never overshoots them.
class Curve {
public:
    Curve(Ease ease = Ease::Linear) : _ease(ease) {}
    /// Keys are (time, value), in rising time. Beyond them the nearest key's value holds.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    Ease _ease = Ease::Linear;
    std::vector<Vec2> _keys;
};

}  // namespace keyhole::engine
