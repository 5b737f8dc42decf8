#pragma once

#include <optional>
#include <vector>

#include "engine/math/easing.h"
#include "engine/math/math.h"

namespace keyhole::engine {

/// One number over the course of a clip. Times are fractions of the clip.
struct Track {
    /// Smooth through the keys without overshooting them, unless an ease or steps are asked for. Outside the keys the
    /// nearest one holds.
    float Sample(float time) const;
    /// Call once the keys stand. In a loop the motion carries on through the ends instead of coming to rest there.
    void ComputeSlopes(bool loop);

    std::vector<Vec2> keys;  ///< (time, value), in rising time.
    std::vector<float> slopes;
    std::optional<Ease> ease;  ///< From each key to the next.
    bool steps = false;
    float shift = 0;  ///< How far ahead of the clip it runs.
    int repeat = 1;
};

}  // namespace keyhole::engine
