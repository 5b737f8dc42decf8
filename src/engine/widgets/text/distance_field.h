#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace keyhole::engine {

/// For each pixel of a smooth-edged shape, how many pixels inside the outline it lies: from -reach to reach. The shape
/// is given row by row as cover from 0 to 1, and keeps `reach` pixels clear of every side.
std::vector<float> DistanceField(std::span<const float> cover, Vec2i size, int reach);

}  // namespace keyhole::engine
