/*
 * Reads single pixels of a bitmap and compares colors with some tolerance, for tests that look at
 * a picture.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/platform/bitmap.h"

namespace keyhole::engine {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// At those fractions of the picture, from the bottom left.
inline Color PixelOf(const Bitmap& bitmap, Vec2 place) {
    // Rows are stored from the top, so y is flipped: (0.25, 0.25) of a 100 x 100 picture is column
    // 25, row 75. An x of 1 or a y of 0 would fall past the edge.
    const Vec2i at(place.x * bitmap.size.x, (1 - place.y) * bitmap.size.y);
    const std::uint8_t* bytes = &bitmap.pixels[(at.x + at.y * bitmap.size.x) * 4];
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

inline testing::AssertionResult IsNear(Color seen, Color wanted) {
    if (glm::distance(seen.Rgba(), wanted.Rgba()) < 0.06f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw " << seen.r << ' ' << seen.g << ' ' << seen.b << ' ' << seen.a;
}

}  // namespace keyhole::engine
