#pragma once

#include "engine/math/random.h"
#include "engine/modelling/word_line.h"

namespace keyhole::engine {

/// Takes the words that size, turn, place and copy a part, and gives a matrix for each copy. `shape` is what `on=`
/// stands on its lowest point.
std::vector<Mat4> ReadPlacements(WordLine& line, const Bounds& shape, RandomSource& random);

Mat4 Moved(Vec3 offset);
Mat4 Scaled(Vec3 factors);
Mat4 Turned(Vec3 degrees);

}  // namespace keyhole::engine
