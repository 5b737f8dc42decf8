/*
 * Paints throwaway content through the real ScenePainter and PostPass, so that the same code picks
 * and builds the shaders as in play. Each step of the scene version makes its own material, mesh
 * and draw list, paints them and lets them go; nothing is kept between calls but the caller's step
 * number. The picture version needs a single call.
 */
#include "engine/render/passes/warm_up.h"

#include "engine/render/highlights.h"
#include "engine/render/light_map.h"

namespace keyhole::engine {

namespace {

struct Look {
    bool lit;
    bool patterned;
    float glow;
    Projection projection;
    bool mapped = false;
};

// Mapped looks are unlit because SurfacePass takes a light map only for items without a transform,
// while lighting needs one.
constexpr Look kLooks[] = {
    {false, false, 0, Projection::Uv},      {false, true, 0, Projection::Uv},
    {false, true, 1, Projection::Uv},       {false, false, 0, Projection::Uv, true},
    {false, true, 0, Projection::Uv, true}, {false, true, 1, Projection::Uv, true},
    {true, false, 0, Projection::Uv},       {true, true, 0, Projection::Uv},
    {true, true, 1, Projection::Uv},        {true, true, 0, Projection::Wrap},
    {true, true, 1, Projection::Wrap},
};
constexpr int kLookCount = std::size(kLooks);

}  // namespace

// With 11 looks, steps 0 to 10 draw them solid, 11 to 21 draw them at half opacity, and 22 draws
// the outline and the quad and returns false.
bool WarmUp(ScenePainter& painter, const View& view, int step) {
    const Look& look = kLooks[step % kLookCount];
    Material material;
    material.projection = look.projection;
    material.resolution = 4;
    material.doubleSided = true;
    if (look.patterned) material.pattern.push_back({.glow = look.glow});
    const LightMap map({0, 0, 0}, 1, Vec2i(2), [](Vec3) { return Vec3(1); });
    // Only level floors and ceilings wear maps, and they are solid.
    if (look.mapped && step < kLookCount) material.lightMap = &map;

    Mesh speck;
    MeshData& data = speck.parts.emplace_back().data;
    // A triangle a fiftieth of the viewport wide; the material is double-sided, so its winding
    // cannot get it culled.
    for (const Vec2& corner : {Vec2(0.5f), Vec2(0.5f, 0.52f), Vec2(0.52f)})
        data.Add({view.ViewportToWorld({corner, 1})});
    data.AddTriangle(0, 1, 2);

    const Environment studio;
    const Mat4 inPlace(1);
    // The list points at the locals around it, so they must live until Paint returns.
    DrawList list(view, studio, 0);
    Outline outline;
    outline.mode = OutlineMode::OutlineAndSilhouette;
    Outline shown;
    shown.mode = OutlineMode::OutlineVisible;
    const bool isLast = step == 2 * kLookCount;
    if (isLast) {
        list.outlines.push_back({&outline, &speck, &inPlace, 0});
        list.quads.push_back({view.position + view.forward, view.right * 0.01f, view.up * 0.01f});
    } else {
        const bool solid = step < kLookCount;
        SurfaceItem item{&speck, 0, &material, kWhite.WithAlpha(solid ? 1 : 0.5f), look.lit ? &inPlace : nullptr};
        list.surfaces.push_back(item);
        // Again as a thing that marks its own outline, which a fading one does too.
        item.outline = &shown;
        list.surfaces.push_back(item);
    }
    painter.Paint(list, kBlack);
    return !isLast;
}

void WarmUp(const PostPass& post) {
    PostProfile profile;
    profile.vignette.emplace().intensity = 1;
    profile.colorAdjustments.emplace().saturation = -100;
    // Limits the drawing to one pixel; left set, it would clip whatever is drawn next.
    gl::SetScissor({0, 0}, {1, 1});
    // Like a screen's, its size is no power of two: those are read by other code.
    const gl::Texture picture(Vec2i(3), nullptr);
    post.Copy(picture);
    post.Copy(picture, profile);
    post.DrawVignette(profile);
    gl::ClearScissor();
}

}  // namespace keyhole::engine
