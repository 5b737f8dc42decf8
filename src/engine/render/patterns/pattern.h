#pragma once

#include "engine/content/fields.h"
#include "engine/platform/bitmap.h"

namespace keyhole::engine {

// clang-format off
enum class PatternKind {
    Fill, Gradient, Stripes, Zigzag, Waves, Flames, Checker, Grid, Rays, Rings,
    Tiles, Bricks, Planks, Panels, Scales, Knit, Books,
    Dots, Stars, Hearts, Diamonds, Crosses, Boxes, Image,
    Noise, Speckle, Camouflage, Marble, Cracks, Cells, Circuit,
};
// clang-format on

/// One coat of a generated surface; docs/content.md says what each kind makes of the fields.
struct PatternLayer {
    void Read(const Node& node, Reader& reader);

    PatternKind kind = PatternKind::Fill;
    std::vector<Color> colors{kWhite};
    Color line = kClear;         ///< Of joints, cracks and veins.
    std::optional<Vec2> count;   ///< Repeats across and up; whole numbers tile without a seam.
    std::optional<float> width;  ///< Of a line or a motif, as a fraction of its cell.
    float scatter = 0;           ///< 0..1: how far motifs stray from their cells' middles and their size.
    float warp = 0;              ///< Bends the layer by noise; 0.05 is a good deal.
    float twist = 0;             ///< Turns by which rays curl on their way from the middle to the edge.
    float opacity = 1;
    float glow = 0;         ///< 0..1: how far what this layer paints shines by itself.
    bool turned = false;    ///< Swaps across and up.
    Vec4 area{0, 0, 1, 1};  ///< Left, bottom, right, top: the layer is fitted into this and paints nothing outside.
    int seed = 0;
    std::string svg;  ///< The text of the file that `image` names.
};

/// Paints the layers in order over `ground`, the bottom row first and with colours multiplied by their cover.
/// With a glowing layer among them, alpha holds 1 - glow instead of cover.
Bitmap PaintPattern(std::span<const PatternLayer> layers, int size, Color ground);
bool HasGlow(std::span<const PatternLayer> layers);

}  // namespace keyhole::engine
