#include "engine/render/passes/scene_painter.h"

#include "engine/render/highlights.h"

namespace keyhole::engine {

namespace {

/// The share of the depth buffer that is kept for the foreground.
constexpr float kForegroundDepth = 0.25f;
constexpr float kParticleFadeDepth = 0.6f;
/// In metres. The software driver copies a large state at each change of shader or pattern, which costs more than the
/// few pixels that their order within a band shades and a nearer thing then covers: drawing bands of this depth by
/// pattern takes three or four in a hundred off a frame, and by shader before that two more.
constexpr float kSolidBand = 8;
constexpr float kReferenceHeight = 1080;
constexpr float kSilhouetteOpacity = 0.55f;
/// Stencil marks from here on are silhouettes'; those below are outlines'.
constexpr int kSilhouetteMarks = 128;
/// Above every silhouette's mark, so that none is drawn over the hands.
constexpr int kHandsMark = 255;

enum class Turn { Static, Moving, SeeThrough, Foreground, ForegroundSeeThrough };

/// Things that move join the level's nearest-first order, so that near ones hide it too, unless they must wait apart.
Turn TurnOf(const SurfaceItem& item, bool movingApart) {
    if (item.foreground) return item.IsSeeThrough() ? Turn::ForegroundSeeThrough : Turn::Foreground;
    if (item.IsSeeThrough()) return Turn::SeeThrough;
    return item.transform && movingApart ? Turn::Moving : Turn::Static;
}

bool HasSilhouettes(const DrawList& list) {
    return std::ranges::any_of(
        list.outlines, [](const OutlineItem& item) { return item.outline->mode == OutlineMode::OutlineAndSilhouette; });
}

/// What is drawn next lies in front of the whole world, yet behind the hands.
void DrawOverWorld() {
    gl::SetDepthRange(kForegroundDepth, kForegroundDepth);
    gl::SetDepth(gl::DepthTest::Nearer);
}

std::vector<const Outline*> OutlinesIn(const DrawList& list) {
    std::vector<const Outline*> outlines;
    for (const OutlineItem& item : list.outlines) {
        if (std::ranges::find(outlines, item.outline) == outlines.end()) outlines.push_back(item.outline);
    }
    return outlines;
}

}  // namespace

ScenePainter::ScenePainter(Content& content)
    : _surfaces(content), _quads(content), _outline("outline", content.ReadText("shaders/outline.glsl")) {}

void ScenePainter::Paint(DrawList& list, Color background) {
    // Silhouettes are drawn while only the level is in the depth buffer.
    const auto turnOf = [movingApart = HasSilhouettes(list)](const SurfaceItem& item) {
        return TurnOf(item, movingApart);
    };
    // Solid things go nearest first, so that what they hide is never shaded, and within a band by their shader and
    // pattern; see-through ones farthest first.
    std::ranges::stable_sort(list.surfaces, {}, [&turnOf](const SurfaceItem& item) {
        if (item.IsSeeThrough()) return std::tuple(turnOf(item), -item.distance, 0, std::uintptr_t{0}, 0.0f);
        const auto pattern = reinterpret_cast<std::uintptr_t>(item.material->GetTexture());
        return std::tuple(turnOf(item), std::floor(item.distance / kSolidBand), SurfacePass::ShaderOf(item), pattern,
                          item.distance);
    });
    std::ranges::stable_sort(list.custom, std::greater(), &CustomItem::distance);
    const auto those = [&list, &turnOf](Turn turn) {
        return Surfaces(std::ranges::equal_range(list.surfaces, turn, {}, turnOf));
    };

    _outlines = OutlinesIn(list);
    gl::Clear(background);
    // The hands go first: the world behind them then fails the depth test and is never shaded.
    gl::SetDepthRange(0, kForegroundDepth);
    gl::SetStencil(gl::StencilTest::Always, kHandsMark, gl::StencilWrite::Replace);
    DrawSolid(list, those(Turn::Foreground));
    gl::SetStencil(gl::StencilTest::Off);

    gl::SetDepthRange(kForegroundDepth, 1);
    DrawSolid(list, those(Turn::Static));
    DrawSilhouettes(list);
    DrawSolid(list, those(Turn::Moving));
    _quads.Draw(list, list.shadows);
    DrawSeeThrough(list, those(Turn::SeeThrough), list.custom);
    DrawOutlines(list);
    _quads.Draw(list, list.quads, kParticleFadeDepth);

    gl::SetDepthRange(0, kForegroundDepth);
    DrawSeeThrough(list, those(Turn::ForegroundSeeThrough), {});
    _quads.Draw(list, list.foregroundQuads);
    gl::SetDepthRange(0, 1);
    gl::SetDepth(gl::DepthTest::Off);
    gl::SetCulling(gl::Culling::Off);
}

/// Leaves the state that everything see-through is drawn with.
void ScenePainter::DrawSolid(const DrawList& list, Surfaces items) {
    gl::SetBlending(gl::Blending::Off);
    gl::SetDepth(gl::DepthTest::Nearer, true);
    Draw(list, items);
    gl::SetBlending(gl::Blending::Premultiplied);
    gl::SetDepth(gl::DepthTest::Nearer);
}

void ScenePainter::DrawSeeThrough(const DrawList& list, Surfaces items, std::span<const CustomItem> custom) {
    auto item = items.begin();
    for (const CustomItem& next : custom) {
        const auto nearer = std::ranges::find_if(item, items.end(),
                                                 [&](const auto& surface) { return surface.distance < next.distance; });
        Draw(list, Surfaces(item, nearer));
        item = nearer;
        gl::SetCulling(gl::Culling::Off);
        next.draw(list.view);
        gl::SetDepth(gl::DepthTest::Nearer);
    }
    Draw(list, Surfaces(item, items.end()));
}

/// Those without an outline go to the surface pass together, so that it can merge what it may.
void ScenePainter::Draw(const DrawList& list, Surfaces items) {
    for (auto first = items.begin(); first != items.end();) {
        if (first->outline) {
            Draw(list, *first++);
            continue;
        }
        const auto end = std::ranges::find_if(first, items.end(), [](const auto& item) { return item.outline; });
        _surfaces.Draw(list, Surfaces(first, end));
        first = end;
    }
}

/// An object whose outline shows only where it is seen marks its own pixels for it, which saves drawing its hull.
void ScenePainter::Draw(const DrawList& list, const SurfaceItem& item) {
    if (item.outline) gl::SetStencil(gl::StencilTest::Always, MarkOf(*item.outline), gl::StencilWrite::Replace);
    _surfaces.Draw(list, item);
    if (item.outline) gl::SetStencil(gl::StencilTest::Off);
}

int ScenePainter::MarkOf(const Outline& outline) const {
    const auto index = std::ranges::find(_outlines, &outline) - _outlines.begin();
    return static_cast<int>(index % (kSilhouetteMarks - 1)) + 1;
}

/// Runs while only the level is in the depth buffer, so that a body does not count as hiding itself.
void ScenePainter::DrawSilhouettes(const DrawList& list) {
    int mark = 0;
    for (const Outline* outline : _outlines) {
        if (outline->mode != OutlineMode::OutlineAndSilhouette) continue;
        gl::SetDepth(gl::DepthTest::Farther);
        // Each mark is above the ones before, so that a silhouette covers another's but never its own or the hands.
        gl::SetStencil(gl::StencilTest::Below, kSilhouetteMarks + mark++ % (kHandsMark - kSilhouetteMarks),
                       gl::StencilWrite::Replace);
        DrawHulls(list, *outline, 0, kSilhouetteOpacity);
    }
    gl::SetStencil(gl::StencilTest::Off);
}

void ScenePainter::DrawOutlines(const DrawList& list) {
    for (const Outline* outline : _outlines) {
        const int mark = MarkOf(*outline);
        DrawOverWorld();
        if (outline->mode == OutlineMode::OutlineVisible) {
            gl::SetDepthRange(kForegroundDepth, 1);
        } else {
            gl::SetStencil(gl::StencilTest::Always, mark, gl::StencilWrite::Replace);
            gl::SetColorWrite(false);
            DrawHulls(list, *outline, 0, 1);
            gl::SetColorWrite(true);
        }
        gl::SetStencil(gl::StencilTest::NotEqual, mark, gl::StencilWrite::Replace);
        DrawHulls(list, *outline, outline->width, 1);
    }
    gl::SetStencil(gl::StencilTest::Off);
    gl::SetDepthRange(kForegroundDepth, 1);
    gl::SetDepth(gl::DepthTest::Nearer);
}

void ScenePainter::DrawHulls(const DrawList& list, const Outline& outline, float width, float opacity) {
    const Vec2 size = list.view.size;
    _outline.Use();
    _outline.Set("uSwell", Vec2(size.y / size.x, 1) * (2 * width / kReferenceHeight));
    _outline.Set("uColor", Vec4(outline.color.Rgb(), 1) * (outline.color.a * opacity));
    for (const OutlineItem& item : list.outlines) {
        if (item.outline != &outline) continue;
        _outline.Set("uClip", list.view.viewProjection * *item.transform);
        const gl::Geometry& hull = item.mesh->Hull(item.coarseness);
        // Swelling turns the faces along the rim over, yet a piece that encloses space still covers each pixel of its
        // outline with as many front faces as back ones, so its fronts alone will do, unless the near plane cuts it.
        int frontsOnly = hull.Count();
        if (width > 0) {
            const bool whole = list.view.IsBeyondNearClip(Transformed(item.mesh->GetBounds(), *item.transform));
            frontsOnly = whole ? item.mesh->ClosedHullIndices(item.coarseness) : 0;
        }
        gl::SetCulling(gl::Culling::Back);
        hull.Draw(0, frontsOnly);
        if (frontsOnly == hull.Count()) continue;
        gl::SetCulling(gl::Culling::Off);
        hull.Draw(frontsOnly, hull.Count() - frontsOnly);
    }
}

}  // namespace keyhole::engine
