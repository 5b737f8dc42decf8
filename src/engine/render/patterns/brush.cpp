/*
 * Computes the colour of one pattern layer at a point, with no state that changes after
 * construction. At maps the place into the layer's area, turns and warps it, and hands it to
 * Paint, which scales it to cells and picks the formula for the kind. The formulas share a few
 * helpers: Nth, Any and Ramp choose colours, Cover softens edges over about a pixel, and Piece
 * finishes slabs, scales and cells alike. Colours stay premultiplied throughout, so fading one
 * means scaling all four channels.
 */
#include "engine/render/patterns/brush.h"

#include "engine/render/patterns/figures.h"

namespace keyhole::engine {

namespace {

using enum PatternKind;

// Stand in for a count or width that the layer leaves unset. Width means something else to each
// kind: a joint, a wave's height, a figure's size or a share of cells.
struct Defaults {
    Vec2 count;
    float width;
};

Defaults DefaultsOf(PatternKind kind) {
    // clang-format off
    switch (kind) {
        // A count of 0 in x makes point.x vanish, so the bands change along y alone.
        case Stripes: return {{0, 4}, 0};
        case Zigzag: case Waves: return {{4, 4}, 0.5f};
        case Flames: return {{8, 1}, 0.6f};
        case Rays: return {{8, 8}, 0.05f};
        case Bricks: return {{4, 8}, 0.1f};
        case Planks: return {{2, 8}, 0.05f};
        case Panels: return {{2, 2}, 0.03f};
        case Knit: return {{16, 16}, 0};
        case Books: return {{20, 4}, 0.08f};
        case Dots: case Stars: case Hearts: case Diamonds: case Crosses: case Boxes: return {{4, 4}, 0.6f};
        case PatternKind::Image: return {{1, 1}, 1};
        case Speckle: return {{128, 128}, 0.5f};
        case Cracks: case PatternKind::Circuit: return {{6, 6}, 0.12f};
        default: return {{4, 4}, 0.05f};
    }
    // clang-format on
}

Vec4 Shaded(Vec4 color, float shade) {
    return {Vec3(color) * shade, color.a};
}
// Holds only for premultiplied colours; a top with alpha 0.25 lets three quarters of the one below
// through.
Vec4 Over(Vec4 top, Vec4 below) {
    return top + below * (1 - top.a);
}
/// 0 at whole numbers and 0.5 between them.
float FromWhole(float value) {
    return 0.5f - std::abs(glm::fract(value) - 0.5f);
}
/// Clouds crowd round one half; this spreads them out.
float Contrasted(float clouds) {
    // 0.25 and less become 0, 0.5 stays, 0.75 and more become 1.
    return Clamp01((clouds - 0.5f) * 2 + 0.5f);
}

float FigureOf(PatternKind kind, Vec2 point) {
    // clang-format off
    switch (kind) {
        case Stars: return figures::Star(point);
        case Hearts: return figures::Heart(point);
        case Diamonds: return figures::Diamond(point);
        case Crosses: return figures::Cross(point);
        case Boxes: return figures::Box(point);
        default: return figures::Disc(point);
    }
    // clang-format on
}

}  // namespace

// Keeps a reference to the layer, which must outlive the brush. The noise is built from _count, so
// _count has to stay declared before _noise.
Brush::Brush(const PatternLayer& layer, int size)
    : _layer(layer),
      _line(layer.line.Premultiplied()),
      _count(layer.count.value_or(DefaultsOf(layer.kind).count)),
      _width(layer.width.value_or(DefaultsOf(layer.kind).width)),
      _pixels(Vec2(layer.area.z - layer.area.x, layer.area.w - layer.area.y) * static_cast<float>(size)),
      _noise(_count, layer.seed) {
    // At swaps uv for a turned layer, so the pixel sizes must be swapped to match.
    if (layer.turned) std::swap(_pixels.x, _pixels.y);
    const Vec2 cells = glm::abs(_count) / _pixels;
    // The larger of the two steps: 4 cells over 256 pixels give 1/64. The lower bound keeps Cover
    // from dividing by zero when both counts are 0.
    _pixel = std::max({cells.x, cells.y, 1e-4f});
    for (const Color color : layer.colors) _colors.push_back(color.Premultiplied());
    if (layer.kind == PatternKind::Image) {
        const Vec2 cell = _pixels / glm::max(_count, 1.0f);
        // The box is as large as the picture will appear in the cell's longer side, so Image can
        // read single pixels without scaling.
        _image = RasterizeSvg(layer.svg, Vec2i(std::max(1.0f, std::max(cell.x, cell.y) * _width)));
    }
}

Vec4 Brush::At(Vec2 place) const {
    const Vec2 low(_layer.area.x, _layer.area.y);
    Vec2 uv = (place - low) / (Vec2(_layer.area.z, _layer.area.w) - low);
    if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return Vec4(0);
    if (_layer.turned) std::swap(uv.x, uv.y);
    if (_layer.warp != 0) {
        constexpr float kBends = 6;
        const TilingNoise bends(Vec2(kBends), _layer.seed);
        // Six noise cells span the area and repeat after six, so the bending matches at opposite
        // edges. It moves uv by at most the warp either way, which may leave 0..1; Nth and the
        // noise wrap such values and Ramp clamps them.
        uv += (Vec2(bends.Clouds(uv * kBends, 2, 1), bends.Clouds(uv * kBends, 2, 2)) * 2.0f - 1.0f) * _layer.warp;
    }
    return Paint(uv) * _layer.opacity;
}

// The layer needs at least one colour, since Fill reads the first and Nth takes a remainder by
// their number.
Vec4 Brush::Paint(Vec2 uv) const {
    const Vec2 point = uv * _count;
    const float colors = _colors.size();
    switch (_layer.kind) {
        case Fill: return _colors[0];
        case Gradient: return Ramp(uv.y);
        case Stripes: return Bands(point.x + point.y, _pixel);
        // The triangle wave lifts the bands by 0 to _width. Slanted edges cross more bands per
        // pixel, hence the wider softening.
        case Zigzag: return Bands(point.y + FromWhole(point.x) * 2 * _width, _pixel * 1.5f);
        case Waves: return Bands(point.y + std::sin(point.x * 2 * kPi) * _width / 2, _pixel * 1.5f);
        case Flames: {
            const float lick = point.x + 0.25f * std::sin(uv.y * 14);
            const float tongue = 1 - std::sin(glm::fract(lick) * kPi);
            // Tongues peak where lick is whole. Adding 0.5 moves the noise's cell borders to the
            // valleys, so that one tongue keeps one random height. At width 0.6 valleys stand at
            // 0.4 and tips between 0.7 and 1.
            const float height = 1 - _width + _width * tongue * (0.5f + 0.5f * _noise.At({lick + 0.5f, 0}));
            return Ramp(uv.y / height) * Cover((uv.y - height) * 2);
        }
        case Checker: return Nth(std::floor(point.x) + std::floor(point.y));
        case Grid: return _colors[0] * Cover(std::min(FromWhole(point.x), FromWhole(point.y)) - _width / 2);
        case Rays:
        case Rings: return Radial(uv);
        case Tiles:
        case Bricks:
        case Planks:
        case Panels: return Slabs(point);
        case PatternKind::Scales: return Scales(point);
        case PatternKind::Knit: return Knit(point);
        case PatternKind::Books: return Books(point);
        case PatternKind::Image: return Image(point);
        case PatternKind::Circuit: return Circuit(point);
        case Noise: {
            const float clouds = Contrasted(_noise.Clouds(point, 3));
            // A single colour has nothing to blend with, so the clouds become its opacity.
            return colors > 1 ? Ramp(clouds) : _colors[0] * clouds;
        }
        // About a _width share of the cells is filled, each at a random strength; At gives one
        // value for a whole cell.
        case Speckle: return _noise.At(point) < _width ? Any(point) * _noise.At(point, 1) : Vec4(0);
        case Camouflage: {
            Vec4 color = colors > 1 ? _colors[0] : Vec4(0);
            // With several colours the first is the ground and the loop starts at 1; a lone colour
            // is laid in patches on nothing. The threshold rises by 0.02 a colour, so later ones
            // cover a little less.
            for (int i = colors > 1; i < colors; ++i) {
                color = Over(_colors[i] * Cover((0.53f + 0.02f * i - _noise.Clouds(point, 2, i)) * 1.5f), color);
            }
            return color;
        }
        case Marble: {
            const float clouds = _noise.Clouds(point, 4);
            // Veins run where the sum is whole. The factors 1 and 2 on uv are whole too, so the
            // veins meet at the area's edges.
            const float vein = 1 - glm::smoothstep(0.0f, _width * 2.5f, FromWhole(uv.x + uv.y * 2 + clouds * 2));
            return Over(_line * vein * vein, Ramp(Contrasted(clouds)));
        }
        case Cracks: {
            const float edge = _noise.RegionAt(point).edge * 2;
            // Each side of a border is covered up to _width / 2, making the crack _width across,
            // with the first colour in its middle and the last at its rim.
            return Ramp(edge / _width) * Cover((edge - _width) / 2);
        }
        case Cells: {
            const TilingNoise::Region region = _noise.RegionAt(point);
            return Piece(region.cell, region.edge, 0.94f + 0.12f * _noise.At(region.cell, 5));
        }
        default: return Motifs(point);
    }
}

Vec4 Brush::Nth(float index) const {
    const int count = static_cast<int>(_colors.size());
    // The second remainder brings negative indices into range: with 3 colours, -1 gives 2, the
    // last.
    return _colors[(static_cast<int>(std::floor(index)) % count + count) % count];
}

Vec4 Brush::Ramp(float along) const {
    const float index = Clamp01(along) * (_colors.size() - 1);
    // At the far end Nth(index + 1) wraps to the first colour, but its share is 0 there. With 3
    // colours, 0.75 gives index 1.5, an even mix of the last two.
    return glm::mix(Nth(index), Nth(index + 1), glm::fract(index));
}

// One unit of `along` runs through all the colours once. Only the nearest border is blended, over
// one pixel: with 2 colours, 0.5 lies on a border and gives half of each.
Vec4 Brush::Bands(float along, float perPixel) const {
    const float band = along * _colors.size();
    const float border = std::round(band);
    return glm::mix(Nth(border - 1), Nth(border), Clamp01(0.5f + (band - border) / (perPixel * _colors.size())));
}

Vec4 Brush::Radial(Vec2 uv) const {
    const float radius = glm::length(uv - 0.5f);
    const bool rays = _layer.kind == Rays;
    // atan2 jumps by a full turn on one side, which shifts this by _count.x; a whole count hides
    // the seam.
    const float along =
        _count.x * (rays ? std::atan2(uv.x - 0.5f, uv.y - 0.5f) / (2 * kPi) + radius * 2 * _layer.twist : radius * 2);
    // How fast the turn or the ring number grows per unit of uv. Dividing by it turns the border's
    // distance into cells, so lines between rays stay equally thick at any radius; the 0.01 avoids
    // a division by zero at the centre.
    const float stretch = rays ? 1 / (2 * kPi * std::max(radius, 0.01f)) : 2;
    const float border = FromWhole(along * _colors.size()) / _colors.size() / stretch;
    return Over(_line * Cover(border - _width / 2), Bands(along, _pixel * stretch));
}

// `inside` is the distance inwards from the piece's edge. The cell need not be whole, since the
// noise rounds it down. Without a visible line colour the joint is the face darkened to 0.7, and a
// width of 0 leaves the joint out.
Vec4 Brush::Piece(Vec2 cell, float inside, float shade) const {
    constexpr float kBevel = 0.07f;
    const float bevel = 0.86f + 0.14f * glm::smoothstep(0.0f, kBevel, inside - _width / 2);
    const Vec4 face = Shaded(Any(cell), shade * bevel * (0.96f + 0.08f * _noise.At(cell, 4)));
    return _width > 0 ? glm::mix(face, _line.a > 0 ? Over(_line, face) : Shaded(face, 0.7f), Cover(inside - _width / 2))
                      : face;
}

Vec4 Brush::Slabs(Vec2 point) const {
    const float row = std::floor(point.y);
    // Odd rows move by half a brick. An even number of rows makes the shift whole at the seam:
    // after 8 rows it is 4.
    if (_layer.kind == Bricks) point.x += row / 2;
    if (_layer.kind == Planks) point.x += _noise.At({0, row}, 6);
    // In units of a slab's shorter side, so that its joints are equally wide all round.
    const Vec2 sides = _pixels / _count;
    // Four by eight bricks on 256 pixels are 64 by 32, so the shape is (2, 1). One unit is then
    // the shorter side, which is also what _pixel is measured against, so Cover works on these
    // distances.
    const Vec2 shape = sides / std::min(sides.x, sides.y);
    const Vec2 local = (glm::fract(point) - 0.5f) * shape;
    const float inside = -figures::Box(local, shape / 2.0f, _layer.kind == Planks ? 0.02f : 0.07f);
    float shade = 1 + 0.07f * local.y / shape.y;
    if (_layer.kind == Planks) {
        const Vec2 streaks(2, 7);
        // Few noise cells along x and many along y draw the grain out lengthwise. The period is
        // scaled like the point, which keeps it tiling.
        shade = 0.91f + 0.16f * TilingNoise(_count * streaks, _layer.seed).Clouds(point * streaks, 2);
    } else if (_layer.kind == Panels) {
        constexpr float kFrame = 0.15f;
        const float moulding = 1 - glm::smoothstep(0.015f, 0.035f, std::abs(inside - kFrame));
        const Vec2 toEdge = shape / 2.0f - glm::abs(local);
        // Finds the nearest side; the moulding is bright at low y and high x and dark on the other
        // two, so the field looks sunken.
        const bool lit = toEdge.y < toEdge.x ? local.y < 0 : local.x > 0;
        shade = (inside > kFrame ? 0.93f : 1) + moulding * (lit ? 0.16f : -0.26f);
    }
    return Piece(point, inside, shade);
}

Vec4 Brush::Scales(Vec2 point) const {
    // Each row hangs over the one below it.
    for (float row = std::floor(point.y) + 1;; --row) {
        // Alternate rows are shifted by half a scale, and rounding then finds the nearest scale in
        // the row.
        const float shift = glm::fract(row / 2);
        const Vec2 cell(std::round(point.x - shift), row);
        const Vec2 away = (point - cell - Vec2(shift, 0)) * Vec2(1, 0.5f);
        const float inside = 0.52f - glm::length(away);
        // The first scale from the top that holds the point hides those under it. The second
        // condition ends the loop after three rows at the latest.
        if (inside > 0 || row <= point.y - 1) return Piece(cell, inside, 0.9f - away.y * 0.4f);
    }
}

Vec4 Brush::Knit(Vec2 point) const {
    const float across = FromWhole(point.x);
    // Adding the distance from the column's border slants the rows into a V, and the sine below
    // gives each column two strands.
    const float along = point.y + across * 1.6f;
    const float yarn = std::sin(across * 2 * kPi) * std::sin(glm::fract(along) * kPi);
    return Shaded(Nth(along), 0.62f + 0.43f * std::sqrt(std::max(yarn, 0.0f)));
}

Vec4 Brush::Books(Vec2 point) const {
    const float row = std::floor(point.y);
    // Uneven shifts make books of different widths. The shift changes by less than 0.7 per cell,
    // so x still rises and no book is mirrored.
    point.x += _noise.Smooth({point.x * 0.5f, row}, 6) * 0.9f;
    const Vec2 local = glm::fract(point);
    const float height = 0.62f + 0.33f * _noise.At(point, 1);
    const float along = local.y / height;
    // The space above a book and a _width share of missing books show the line colour.
    if (along > 1 || _noise.At(point, 2) < _width) return _line;
    // The 0.999 keeps the sine from dipping below 0 at the right edge, where the root would fail.
    const Vec4 spine = Shaded(Any(point), 0.55f + 0.5f * std::sqrt(std::sin(local.x * kPi * 0.999f)));
    const bool gilt = std::abs(along - 0.14f) < 0.02f || std::abs(along - 0.75f) < 0.02f + 0.06f * _noise.At(point, 4);
    return gilt ? glm::mix(spine, Vec4(0.93f, 0.8f, 0.5f, 1), 0.55f) : spine;
}

Vec4 Brush::Motifs(Vec2 point) const {
    const float scatter = _layer.scatter;
    const float radius = _width / 2 * (1 - 0.55f * scatter * _noise.At(point, 4));
    // A figure strays only as far as its cell has room: at radius 0.3 and full scatter by up to
    // 0.2, so a disc just reaches the edge.
    const Vec2 stray = (Vec2(_noise.At(point, 1), _noise.At(point, 2)) - 0.5f) * std::max(0.0f, 1 - 2 * radius);
    const Vec2 local = (glm::fract(point) - 0.5f - stray * scatter) / radius;
    const float turn = (_noise.At(point, 5) - 0.5f) * scatter * 1.5f;
    const Vec2 turned = local * std::cos(turn) + Vec2(-local.y, local.x) * std::sin(turn);
    const float distance = FigureOf(_layer.kind, turned) * radius;
    // Negating the distance selects the rim, the outer quarter of the radius; the last Cover cuts
    // off what lies outside the figure.
    const float border = Cover(-distance - radius * 0.25f);
    return Over(_line * border, Any(point)) * Cover(distance);
}

Vec4 Brush::Circuit(Vec2 point) const {
    const Vec2 local = glm::fract(point) - 0.5f;
    float distance = 1;
    int tracks = 0;
    for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // The cell on the lower side of a shared edge decides whether a track crosses it, so both
        // neighbours agree and the track joins up.
        if (_noise.At(point + glm::min(way, 0.0f), way.x != 0 ? 1 : 2) > 0.42f) continue;
        distance = std::min(distance, figures::Segment(local, Vec2(0), way) - _width / 2);
        ++tracks;
    }
    // A lone track is a dead end and gets a round pad.
    if (tracks == 1) distance = std::min(distance, glm::length(local) - _width * 1.6f);
    return _colors[0] * Cover(distance);
}

Vec4 Brush::Image(Vec2 point) const {
    // y is flipped because the bitmap's row number grows as the pattern's y falls. Scaling by the
    // longer side below keeps the picture's proportions.
    const Vec2 local = (glm::fract(point) - 0.5f) / _width * Vec2(1, -1);
    const Vec2i pixel(
        glm::floor(local * static_cast<float>(std::max(_image.size.x, _image.size.y)) + Vec2(_image.size) / 2.0f));
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= _image.size.x || pixel.y >= _image.size.y) return Vec4(0);
    const std::uint8_t* bytes = &_image.pixels[(pixel.x + pixel.y * _image.size.x) * 4];
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]).Premultiplied() * Any(point);
}

}  // namespace keyhole::engine
