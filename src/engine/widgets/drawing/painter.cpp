#include "engine/widgets/drawing/painter.h"

namespace keyhole::engine {

namespace {

/// In pixels: from this area on, a shape is worth a batch with the cheapest state that draws it.
constexpr float kLargeArea = 200 * 200;
constexpr float kNoRing = 1e6f;
/// In square pixels: a shape whose clear or covered middle is smaller is drawn whole, in fewer triangles.
constexpr float kSmallestHole = 32 * 32;

struct Polygon {
    std::array<Vec2, 8> points;
    int count = 0;

    void Add(Vec2 point) { points.at(count++) = point; }
};

Polygon Kept(const Polygon& polygon, const Cut& cut) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon.points[i];
        const Vec2 to = polygon.points[(i + 1) % polygon.count];
        const float fromSide = glm::dot(from - cut.point, cut.normal);
        const float toSide = glm::dot(to - cut.point, cut.normal);
        if (fromSide >= 0) kept.Add(from);
        if (fromSide * toSide < 0) kept.Add(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

Polygon BoxOf(const Rect& box) {
    return {{box.min, box.At({1, 0}), box.max, box.At({0, 1})}, 4};
}

/// The middle of a ring that no pixel of it reaches, as a box of this half size round its centre; none where that is
/// empty. The distance to the rim only grows inward, so the box may reach as far as its corner stays clear.
Vec2 HoleOf(Vec2 half, float radius, float clear) {
    const Vec2 hole = clear >= radius ? half - clear : half - radius + (radius - clear) / std::sqrt(2.0f);
    return hole.x > 0 && hole.y > 0 ? hole : Vec2(0);
}

/// The box within a shape that it covers wholly, fading edge and rounded corners left aside; empty where the shape lets
/// anything through. `pixel` is one pixel in the shape's units, the least that its edge fades over.
Rect OpaqueMiddleOf(const PaintedBox& shape, float pixel, float alpha) {
    if (alpha < 1 || shape.top.a < 1 || shape.bottom.a < 1 || shape.region || shape.ring > 0) return {};
    const float radius = std::min({shape.radius, shape.rect.Width() / 2, shape.rect.Height() / 2});
    return shape.rect.Grown(-(radius * (1 - 1 / std::sqrt(2.0f)) + std::max(shape.softness, pixel) / 2));
}

}  // namespace

void Painter::Begin(const Rect& screen) {
    _screen = screen;
    _vertices.clear();
    _batches.clear();
    _coversScreen = false;
}

void Painter::SetSpace(const Mat4& toPixels, float alpha, const Rect& clip) {
    _toPixels = toPixels;
    _pixelScale = std::sqrt(std::abs(glm::determinant(glm::mat2(toPixels))));
    _alpha = alpha;
    _clip = clip;
}

void Painter::Draw(const PaintedBox& shape, std::span<const Cut> cuts) {
    const Vec4 top = shape.top.Premultiplied() * _alpha;
    const Vec4 bottom = shape.bottom.Premultiplied() * _alpha;
    if (shape.rect.IsEmpty() || _pixelScale <= 0 || std::max(top.a, bottom.a) <= 0) return;

    const Vec2 half = shape.rect.Size() * 0.5f;
    const float radius = std::min({shape.radius, half.x, half.y});
    const float fading = std::max(shape.softness, 1 / _pixelScale);
    const bool upright = _toPixels[0].y == 0;
    const bool square = radius <= 0 && shape.softness <= 0 && shape.ring <= 0 && (upright || shape.region);
    const Rect quad = square ? shape.rect : shape.rect.Grown(fading * 0.5f);
    Polygon polygon = BoxOf(quad);
    for (const Cut& cut : cuts) polygon = Kept(polygon, cut);
    if (polygon.count < 3) return;

    const bool large = 4 * half.x * half.y * _pixelScale * _pixelScale > kLargeArea;
    const bool opaque = large && square && std::min(top.a, bottom.a) >= 1 && (!shape.region || shape.region->opaque);
    const Rect covered = Rect{ToPixels(quad.min), ToPixels(quad.max)}.Intersection(_clip).Grown(0.5f);
    if (opaque && upright && cuts.empty() && !_screen.IsEmpty() && covered.Intersection(_screen) == _screen) {
        Begin(_screen);
        _coversScreen = true;
    }

    // With no gain and a bias of one, any texture reads as white.
    const Vec4 look(shape.region ? shape.gain : 0, shape.region ? shape.bias : 1, shape.grey,
                    shape.ring > 0 ? shape.ring : kNoRing);
    const Vec4 outline(square ? half + fading : half - radius, radius, 1 / fading);
    const auto add = [&](Vec2 point) {
        const Vec2 uv =
            shape.region ? shape.region->uv.At((point - shape.regionRect.min) / shape.regionRect.Size()) : Vec2(0);
        const Vec4 color = glm::mix(bottom, top, Clamp01((point.y - shape.rect.min.y) / shape.rect.Height()));
        _vertices.push_back({Vec4(ToPixels(point), uv), color, point - shape.rect.Center(), outline, look});
    };
    // A ring's clear middle, or what the opaque shape drawn next will cover, would cost as much to shade as the rest,
    // so only the frame round it is drawn.
    Rect hole;
    if (shape.ring > 0) {
        const Vec2 middle = HoleOf(half, radius, shape.ring + fading);
        hole = {shape.rect.Center() - middle, shape.rect.Center() + middle};
    } else if (shape.coveredBy) {
        hole = OpaqueMiddleOf(*shape.coveredBy, 1 / _pixelScale, _alpha).Intersection(quad);
    }
    std::array<Polygon, 4> frame;
    std::span<const Polygon> pieces(&polygon, 1);
    if (cuts.empty() && !hole.IsEmpty() && hole.Width() * hole.Height() * _pixelScale * _pixelScale > kSmallestHole) {
        const Vec2 low = hole.min, high = hole.max;
        frame = {BoxOf({quad.min, {quad.max.x, low.y}}), BoxOf({{quad.min.x, high.y}, quad.max}),
                 BoxOf({{quad.min.x, low.y}, {low.x, high.y}}), BoxOf({{high.x, low.y}, {quad.max.x, high.y}})};
        pieces = frame;
    }
    int count = 0;
    for (const Polygon& piece : pieces) count += (piece.count - 2) * 3;
    Extend(shape.region ? shape.region->texture : nullptr, opaque, large, count);
    for (const Polygon& piece : pieces) {
        for (int i = 2; i < piece.count; ++i) {
            for (const int corner : {0, i - 1, i}) add(piece.points[corner]);
        }
    }
}

void Painter::Extend(const gl::Texture* texture, bool opaque, bool large, int count) {
    Batch* last = _batches.empty() ? nullptr : &_batches.back();
    const bool joins = last && last->clip == _clip && last->opaque == opaque &&
                       (last->texture == texture || (texture ? !last->texture && !_batchIsLarge : !large));
    if (!joins) last = &_batches.emplace_back(Batch{texture, _clip, opaque, static_cast<int>(_vertices.size()), 0});
    if (texture) last->texture = texture;
    last->count += count;
    _batchIsLarge = large || (joins && _batchIsLarge);
}

}  // namespace keyhole::engine
