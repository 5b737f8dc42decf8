#pragma once

#include "engine/math/math.h"

namespace keyhole::engine {

/// Randomness laid over a grid that repeats after `period` cells, so that what is made of it tiles.
class TilingNoise {
public:
    TilingNoise(Vec2 period, int seed) : _period(glm::max(Vec2i(glm::round(period)), 1)), _seed(seed) {}

    /// 0..1, the same all over the cell; each channel is a number of its own.
    float At(Vec2 cell, int channel = 0) const;
    /// Smooth, 0..1.
    float Smooth(Vec2 point, int channel = 0) const;
    /// Smooth with finer detail laid over it.
    float Clouds(Vec2 point, int octaves, int channel = 0) const;

    struct Region {
        Vec2 cell;   ///< Of the nearest of the points that are strewn one to a cell.
        float edge;  ///< How far the border to the next region is.
    };
    Region RegionAt(Vec2 point) const;

private:
    Vec2i _period;
    int _seed;
};

}  // namespace keyhole::engine
