#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/bitmap.h"

namespace keyhole::engine {

/// For this folder's sources alone.
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A view of the bitmap's pixels, which must outlive it.
inline Surface SurfaceOver(const Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.size.x,
                                               bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace keyhole::engine
