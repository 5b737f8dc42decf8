/*
 * Holds a colour as four float channels, with conversions from bytes and to vectors, and
 * arithmetic channel by channel. The operators do not clamp, so a sum may leave the range 0 to 1.
 */
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace keyhole::engine {

/// Channels run from 0 to 1, as a designer writes them; the default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    // Alpha is held to 0..1 first and becomes w: (1, 0.5, 0, 0.5) gives (0.5, 0.25, 0, 0.5).
    Vec4 Premultiplied() const { return Vec4(Rgb(), 1) * Clamp01(a); }

    bool operator==(const Color&) const = default;
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled too; to brighten or darken alone, put the old alpha back with WithAlpha.
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace keyhole::engine
