/*
 * Turns SVG text into an RGBA bitmap and writes bitmaps out as PNG, with an SDL surface as the
 * go-between both ways.
 */
#include "engine/platform/bitmap.h"

#include <SDL_image.h>

#include "engine/platform/surface.h"

namespace keyhole::engine {

Bitmap RasterizeSvg(std::string_view svg, Vec2i size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return {};
    const Surface drawn(IMG_LoadSizedSVG_RW(source, size.x, size.y), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, before the result is tested.
    SDL_RWclose(source);
    if (!drawn) return {};

    Bitmap bitmap{{drawn->w, drawn->h}};
    bitmap.pixels.resize(std::size_t{4} * drawn->w * drawn->h);
    // The surface may pad its rows, hence its own pitch; ours are packed.
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), drawn->w * 4);
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const Surface surface = SurfaceOver(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("can't write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace keyhole::engine
