/*
 * Paints each particle shape once into a strip texture, then draws lists of quads from it. Draw
 * sorts the caller's list in place, works fog and fading into each quad's colour, and gathers the
 * corners into one upload. Colours are premultiplied in both the texture and the corners, which
 * lets ordinary and glowing quads share a single call.
 */
#include "engine/render/passes/quad_pass.h"

#include "engine/render/patterns/figures.h"

namespace keyhole::engine {

namespace {

constexpr int kShapeSize = 96;
constexpr int kShapeCount = kEnumCount<ParticleShape>;

/// Brightness and cover at a point from -1 to 1.
Vec2 ShapeAt(ParticleShape shape, Vec2 point) {
    const float radius = glm::length(point);
    const float fall = Clamp01(1 - radius);
    // Turns a signed distance, negative inside, into cover with a soft edge: 1 at -1/64, 0.5 on
    // the line and 0 at 1/64.
    const auto solid = [](float distance) { return Clamp01(0.5f - distance * kShapeSize / 3); };
    const float lit = 0.9f + 0.1f * point.y;
    // Shrinks the figures to 1 / 1.12 = 0.89 of their cell, which leaves some five texels clear at
    // each side, so that filtering does not pull in the neighbouring shape. `radius` and `fall`
    // were taken before and still span the whole cell.
    point *= 1.12f;
    switch (shape) {
        case ParticleShape::Glow: return {1, fall * fall * (0.55f + 0.45f * fall * fall)};
        case ParticleShape::Disc: return {1, solid(figures::Disc(point))};
        case ParticleShape::Puff: {
            float edge = 1;
            for (const Vec3& lobe : {Vec3(0, 0, 0.7f), Vec3(-0.45f, 0.2f, 0.52f), Vec3(0.2f, 0.42f, 0.56f),
                                     Vec3(0.52f, -0.15f, 0.46f), Vec3(-0.15f, -0.45f, 0.48f)}) {
                // The least distance to a lobe joins the five circles into one outline.
                edge = std::min(edge, glm::distance(point, Vec2(lobe)) - lobe.z);
            }
            return {1 - 0.16f * radius * radius, glm::smoothstep(0.04f, -0.2f, edge)};
        }
        case ParticleShape::Ring: return {1, solid(figures::Disc(point)) * glm::smoothstep(0.62f, 0.84f, radius)};
        case ParticleShape::Star: return {1 - 0.15f * radius, solid(figures::Star(point, 5, 0.5f))};
        case ParticleShape::Sparkle: return {1, std::max(solid(figures::Star(point, 4, 0.2f)), fall * fall * 0.7f)};
        case ParticleShape::Square: return {lit, solid(figures::Box(point, {0.95f, 0.65f}))};
        case ParticleShape::Flake: {
            const Vec2 folded = figures::Folded(point, 6);
            const float arm = figures::Segment(folded, Vec2(0), {0, 0.9f});
            return {1, solid(std::min(arm, figures::Segment(folded, {0, 0.48f}, {0.24f, 0.7f})) - 0.08f)};
        }
        case ParticleShape::Heart: return {lit, solid(figures::Heart(point))};
        case ParticleShape::Drop:
            // A segment whose thickness shrinks upward, from 0.58 at y = -0.3 and below to 0.05 at
            // 0.9, gives a round bottom and a narrow tip.
            return {lit, solid(figures::Segment(point, {0, -0.4f}, {0, 0.9f}) -
                               glm::mix(0.58f, 0.05f, Clamp01((point.y + 0.3f) / 1.2f)))};
        case ParticleShape::Bubble: {
            const float glint = solid(glm::distance(point, Vec2(-0.38f, 0.42f)) - 0.17f);
            return {1, std::max(solid(figures::Disc(point)) * (0.12f + 1.2f * std::pow(radius, 6.0f)), glint)};
        }
        case ParticleShape::Shadow: break;
    }
    // Only Shadow gets here: full cover out to a radius of 0.3, then a soft fall to nothing at 1.
    return {1, glm::smoothstep(0.0f, 0.7f, fall)};
}

/// The shapes side by side.
Bitmap PaintShapes() {
    Bitmap bitmap{{kShapeSize * kShapeCount, kShapeSize}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Samples texel centres, so a cell runs from -0.99 to 0.99 and both halves come out
            // alike.
            const Vec2 point = (Vec2(x % kShapeSize, y) + 0.5f) * (2.0f / kShapeSize) - 1.0f;
            const Vec2 value = glm::clamp(ShapeAt(static_cast<ParticleShape>(x / kShapeSize), point), 0.0f, 1.0f);
            bitmap.pixels.insert(bitmap.pixels.end(), 3, static_cast<std::uint8_t>(value.x * value.y * 255));
            bitmap.pixels.push_back(static_cast<std::uint8_t>(value.y * 255));
        }
    }
    return bitmap;
}

}  // namespace

QuadPass::QuadPass(Content& content)
    : _program("quads", content.ReadText("shaders/quads.glsl")), _shapes(PaintShapes(), {.mipmaps = true}) {}

void QuadPass::Draw(const DrawList& list, std::vector<QuadItem>& quads, float fadeDepth) {
    const auto depthOf = [&view = list.view](const QuadItem& quad) {
        // Depth along the view's direction, not the distance to the eye; sorting, fog and fading
        // all go by it.
        return glm::dot(quad.center - view.position, view.forward);
    };
    // Farther quads must be blended before nearer ones. Being stable, the sort keeps quads of
    // equal depth in the order they came, so they do not swap from frame to frame.
    std::ranges::stable_sort(quads, std::greater(), depthOf);
    // Keeps its memory from one call to the next.
    _corners.clear();
    for (const QuadItem& quad : quads) {
        const float depth = depthOf(quad);
        const float fog = list.environment.FogAt(depth);
        // Fog thins a quad out instead of tinting it: a fog of 0.5 leaves 0.75 of its alpha. With
        // a `fadeDepth` of 0.6, a quad is gone at a depth of 0.2 and whole from 0.6.
        const float alpha = Clamp01(quad.color.a) * (1 - fog * fog) *
                            (fadeDepth > 0 ? glm::smoothstep(fadeDepth / 3, fadeDepth, depth) : 1);
        if (alpha <= 0) continue;
        // Under premultiplied blending the last component says how much of the background is
        // covered. An `additive` of 1 makes it 0, so the colour is purely added; 0 gives ordinary
        // blending.
        const Vec4 color = Vec4(quad.color.Rgb(), 1 - quad.additive) * alpha;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)}) {
            // The horizontal texture coordinate is the shape's place in the strip: the left edge
            // of shape 2 lies at 2 / kShapeCount.
            _corners.push_back({quad.center + quad.right * (corner.x * 2 - 1) + quad.up * (corner.y * 2 - 1),
                                {(static_cast<int>(quad.shape) + corner.x) / kShapeCount, corner.y},
                                color});
        }
    }
    if (_corners.empty()) return;
    // Quads can lie on the ground, tumble or be stretched, so either side may face the viewer.
    gl::SetCulling(gl::Culling::Off);
    _program.Use();
    _program.Set("uClip", list.view.viewProjection);
    _shapes.Bind();
    _geometry.Upload(_corners);
    _geometry.Draw();
}

}  // namespace keyhole::engine
