/*
 * Turns an image's settings into a stack of painted boxes, from back to front: shadow, lower edge,
 * face and border. Paint works out the face first, because other layers borrow its rectangle,
 * colours or picture. Each layer then goes through DrawFilled, which cuts it to the filled share.
 * When a sprite's picture is not found, no layer is drawn at all.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/drawing/painter.h"

namespace keyhole::engine {

namespace {

constexpr Color kEdgeShade{0.74f, 0.62f, 0.66f, 1};
/// How far a shadow drops, as a share of its blur.
constexpr float kShadowDrop = 0.35f;

// A 200 by 100 sprite in a 100 by 100 room has the ratios 0.5 and 1. Contain takes 0.5 and gives
// 100 by 50; Cover takes 1 and overhangs the sides until Paint crops it.
Rect Fitted(Vec2 size, const Rect& room, ImageFit fit) {
    if (fit == ImageFit::Stretch) return room;
    const Vec2 ratio = room.Size() / size;
    const Vec2 half = size * 0.5f * (fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return {room.Center() - half, room.Center() + half};
}

/// Draws the filled share of a shape. A sector beyond the half is not convex, so it takes two pieces.
void DrawFilled(Painter& painter, const PaintedBox& shape, const Rect& rect, FillMethod method, float amount) {
    if (amount >= 1) return painter.Draw(shape);
    if (method != FillMethod::Radial) {
        const Cut cut{rect.At(Vec2(amount)), method == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1)};
        return painter.Draw(shape, {&cut, 1});
    }
    const float angle = 2 * kPi * amount;
    // Both cuts pass through the centre and keep the side they point to. At 0.25 they leave the
    // top right quarter; at 0.75 they leave the bottom left one, and the call below adds the right
    // half.
    const Cut cuts[] = {{rect.Center(), {amount > 0.5f ? -1 : 1, 0}},
                        {rect.Center(), {-std::cos(angle), std::sin(angle)}}};
    painter.Draw(shape, cuts);
    if (amount > 0.5f) DrawFilled(painter, shape, rect, method, 0.5f);
}

}  // namespace

void Image::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("sprite", sprite);
    field("fit", fit);
    field("material", material);
    field("fillAmount", fillAmount);
    field("fillMethod", fillMethod);
    field("radius", radius);
    field("bottomColor", bottomColor);
    field("softness", softness);
    field("hollow", hollow);
    field("border", border);
    field("borderColor", borderColor);
    field("edge", edge);
    field("shadow", shadow);
    field("shadowColor", shadowColor);
}

void Image::Paint(Painter& painter) {
    const Rect rect = GetRect().LocalRect();
    if (!(fillAmount > 0) || rect.IsEmpty() || (!sprite && fit == ImageFit::Cover)) return;
    // The cuts come from the undropped rectangle for every layer, so a partly filled shadow ends
    // in line with its face.
    const auto draw = [&](PaintedBox shape) {
        shape.grey = material == ImageMaterial::Grey;
        DrawFilled(painter, shape, rect, fillMethod, fillAmount);
    };
    const auto faded = [this](Color trim) { return trim.WithAlpha(trim.a * Clamp01(color.a)); };

    PaintedBox face{
        {rect.min + Vec2(0, edge), rect.max}, color, bottomColor ? faded(*bottomColor) : color, radius, softness};
    if (sprite) {
        face.region = painter.Textures().Find(sprite, std::max(rect.Width(), rect.Height()) * painter.PixelScale());
        if (!face.region) return;
        face.regionRect = Fitted(face.region->size, face.rect, fit);
        face.rect = face.rect.Intersection(face.regionRect);
    }

    // What lies beneath a face that is drawn whole is never seen.
    const PaintedBox* over = !hollow && fillAmount >= 1 ? &face : nullptr;
    const Rect dropped = rect.Moved({0, -shadow * kShadowDrop});
    if (shadow > 0 && sprite && !face.region->opaque) {
        PaintedBox silhouette = face;
        silhouette.rect = face.rect.Moved(dropped.min - rect.min);
        silhouette.regionRect = face.regionRect.Moved(dropped.min - rect.min);
        silhouette.top = silhouette.bottom = faded(shadowColor);
        draw(silhouette);
    } else if (shadow > 0) {
        draw({.rect = dropped,
              .top = faded(shadowColor),
              .radius = radius + shadow * 0.25f,
              .softness = shadow,
              .coveredBy = over});
    }
    if (edge > 0) {
        // Two radii above the edge keep the strip's own top corners behind the face. With an edge
        // of 8 and a radius of 12 it is 32 high and still at full width at 20, where the face's
        // lower corners end.
        const Rect lower{rect.min, {rect.max.x, std::min(rect.max.y, rect.min.y + edge + 2 * radius)}};
        draw({.rect = lower, .top = face.bottom * kEdgeShade, .radius = radius, .coveredBy = over});
    }
    if (!hollow) draw(face);
    // Follows the face after cropping, so a contained sprite is framed along its own sides.
    if (border > 0)
        draw({.rect = face.rect, .top = faded(borderColor), .radius = radius, .softness = softness, .ring = border});
}

}  // namespace keyhole::engine
