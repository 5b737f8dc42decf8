/*
 * Lays out rich text and paints its glyphs in up to three coats: shadow, outline, then the text
 * itself. Block lays the text out again when something that affects its shape has changed and
 * otherwise returns the kept result, so measuring and painting share one block. Corner places that
 * block in the rectangle, and PaintCoat draws the characters from there.
 */
#include "engine/widgets/label.h"

#include "engine/scene/world.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/text/fonts.h"

namespace keyhole::engine {

namespace {

constexpr float kShrinkStep = 0.94f;
// Twenty steps of 0.94 come down to about 0.29, so a text of size 40 stops near 11.6 and may then
// spill over.
constexpr int kMostShrinkSteps = 20;

// As fractions of the size.
constexpr float kShadowDrop = 0.06f;
constexpr float kShadowBlur = 0.07f;
constexpr float kStrikeHeight = 0.28f;
constexpr float kStrikeWidth = 0.08f;
constexpr Color kShadowColor{0.02f, 0.02f, 0.08f, 0.6f};
/// A fallback font's strokes are thickened by up to this, which its field holds.
constexpr float kMostThickening = 0.01f;

/// One coat of paint over a text's glyphs.
struct Coat {
    Vec2 corner;
    Color color;
    float weight;
    bool takesTags = false;
    bool isShadow = false;
};

void PaintCoat(Painter& painter, const TextBlock& block, const Coat& coat) {
    for (const PlacedCharacter& character : block.characters) {
        const TextStyle& style = character.style;
        const Color color =
            coat.takesTags && style.color ? style.color->WithAlpha(style.color->a * coat.color.a) : coat.color;
        const Vec2 origin = coat.corner + character.origin - Vec2(0, coat.isShadow ? kShadowDrop * style.size : 0);
        if (style.struck && coat.takesTags) {
            const Vec2 start = origin + Vec2(0, kStrikeHeight * style.size);
            painter.Draw({{start, start + Vec2(character.advance, kStrikeWidth * style.size)}, color});
        }
        const Glyph& glyph = painter.Textures().FindGlyph(character.code);
        // Tested after the strike, so that a character without a picture is still struck through.
        if (!glyph.region.texture) continue;

        const Rect box{origin + glyph.box.min * style.size, origin + glyph.box.max * style.size};
        // One screen pixel as a fraction of the character's size: 0.025 at size 40 and a scale of
        // 1.
        const float pixel = 1 / (style.size * painter.PixelScale());
        const float fading = std::max(pixel, coat.isShadow ? kShadowBlur : 0);
        // A field value of one half comes to 0.5 * gain + heaviness = 0.5 + weight / fading, so
        // the weight pushes the stroke's border outward while the gain sets how sharply it fades.
        const float gain = 2 * GlyphField::kSpread / fading;
        // Never so heavy that the corners of the glyph's box show.
        const float heaviness = 0.5f - gain * 0.5f + coat.weight / fading;
        const float bias = std::min(heaviness, 0.0f);
        // The coat paints nothing farther from the ink than its weight and half its fading, so the rest of the field's
        // spread is left out of the shape, which spares the processor a good share of a text's pixels.
        const float reach = coat.weight + fading / 2 + 2 * pixel + kMostThickening;
        // Once the bias is capped at zero the reach above no longer holds, so the whole box is
        // drawn.
        const float trim = heaviness < 0 ? std::max(GlyphField::kSpread - reach, 0.0f) * style.size : 0;
        painter.Draw({.rect = box.Grown(-trim),
                      .top = color,
                      .region = &glyph.region,
                      .regionRect = box,
                      .gain = gain,
                      .bias = bias});
    }
}

}  // namespace

void Label::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("text", text);
    field("size", size);
    field("align", align);
    field("wrap", wrap);
    field("strikeThrough", strikeThrough);
    field("weight", weight);
    field("outline", outline);
    field("outlineColor", outlineColor);
    field("shadow", shadow);
}

Vec2 Label::TextSize() {
    return Block().size;
}

const TextBlock& Label::Block() {
    // Only the horizontal alignment counts here, since Corner handles the vertical one. Colours,
    // weight and outline change the paint but not the layout.
    Request request{text, size, GetRect().Size(), align.Point().x, wrap, strikeThrough};
    if (request == _laidOut) return _block;
    _laidOut = std::move(request);

    const Vec2 room = glm::mix(_laidOut.room, Vec2(INFINITY), glm::lessThanEqual(_laidOut.room, Vec2(0)));
    std::vector<StyledCharacter> characters = ParseRichText(text, {size, std::nullopt, strikeThrough});
    for (int step = 0; step <= kMostShrinkSteps; ++step) {
        _block = LayOutText(characters, GetWorld().Use<Fonts>(), wrap ? room.x : INFINITY, _laidOut.alignment);
        if (_block.size.x <= room.x && _block.size.y <= room.y) break;
        // Sizes set by tags shrink in proportion, and the next round breaks the lines anew.
        for (StyledCharacter& character : characters) character.style.size *= kShrinkStep;
    }
    return _block;
}

Vec2 Label::Corner() {
    // With the pivot and alignment in the middle, a block of 80 by 20 starts at (0, 0) + (-40,
    // 10).
    return GetRect().LocalRect().At(align.Point()) + Block().size * (Vec2(0, 1) - align.Point());
}

Rect Label::PaintedArea() {
    const Vec2 corner = Corner();
    return {corner - Vec2(0, Block().size.y), corner + Vec2(Block().size.x, 0)};
}

void Label::Paint(Painter& painter) {
    const TextBlock& block = Block();
    const Vec2 corner = Corner();
    const auto faded = [this](Color trim) { return trim.WithAlpha(trim.a * Clamp01(color.a)); };
    // The shadow takes on the outline's weight too, so that it is as wide as the outlined text.
    if (shadow) PaintCoat(painter, block, {corner, faded(kShadowColor), weight + outline, false, true});
    if (outline > 0) PaintCoat(painter, block, {corner, faded(outlineColor), weight + outline});
    PaintCoat(painter, block, {corner, color, weight, true});
}

}  // namespace keyhole::engine
