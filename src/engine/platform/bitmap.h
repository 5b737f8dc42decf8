#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace keyhole::engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    Vec2i size{0};
    std::vector<std::uint8_t> pixels;
};

/// Draws an SVG text to fit the size, keeping its shape; a size of zero means its own. Empty when it is no SVG.
Bitmap RasterizeSvg(std::string_view svg, Vec2i size = Vec2i(0));
/// Throws a std::runtime_error that names the file.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace keyhole::engine
