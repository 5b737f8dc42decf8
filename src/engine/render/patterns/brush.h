#pragma once

#include "engine/render/patterns/noise.h"
#include "engine/render/patterns/pattern.h"

namespace keyhole::engine {

/// Works out one layer's colour at any place. Colours here are multiplied by their alpha.
class Brush {
public:
    Brush(const PatternLayer& layer, int size);

    /// The place runs from 0 to 1 over the whole pattern.
    Vec4 At(Vec2 place) const;

private:
    Vec4 Paint(Vec2 uv) const;
    Vec4 Bands(float along, float perPixel) const;
    Vec4 Radial(Vec2 uv) const;
    Vec4 Piece(Vec2 cell, float inside, float shade = 1) const;
    Vec4 Slabs(Vec2 point) const;
    Vec4 Scales(Vec2 point) const;
    Vec4 Knit(Vec2 point) const;
    Vec4 Books(Vec2 point) const;
    Vec4 Motifs(Vec2 point) const;
    Vec4 Circuit(Vec2 point) const;
    Vec4 Image(Vec2 point) const;

    Vec4 Nth(float index) const;
    Vec4 Any(Vec2 cell) const { return Nth(_noise.At(cell, 3) * _colors.size()); }
    Vec4 Ramp(float along) const;
    /// How much of a pixel lies inside a figure, from the signed distance to it in cells.
    float Cover(float distance) const { return Clamp01(0.5f - distance / _pixel); }

    const PatternLayer& _layer;
    std::vector<Vec4> _colors;
    Vec4 _line;
    Vec2 _count;
    float _width;
    Vec2 _pixels;  ///< Of the layer's area.
    float _pixel;  ///< In cells.
    TilingNoise _noise;
    Bitmap _image;
};

}  // namespace keyhole::engine
