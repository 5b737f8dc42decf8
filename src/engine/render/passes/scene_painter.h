#pragma once

#include "engine/render/passes/quad_pass.h"
#include "engine/render/passes/surface_pass.h"

namespace keyhole::engine {

/// Draws a list into the target that is bound, each kind of thing in its turn.
class ScenePainter {
public:
    explicit ScenePainter(Content& content);

    void Paint(DrawList& list, Color background);

private:
    using Surfaces = std::span<const SurfaceItem>;

    void Draw(const DrawList& list, const SurfaceItem& item);
    void Draw(const DrawList& list, Surfaces items);
    void DrawSolid(const DrawList& list, Surfaces items);
    void DrawSeeThrough(const DrawList& list, Surfaces items, std::span<const CustomItem> custom);
    void DrawSilhouettes(const DrawList& list);
    void DrawOutlines(const DrawList& list);
    void DrawHulls(const DrawList& list, const Outline& outline, float width, float opacity);
    /// Each outline's stencil mark, from 1 up, and below the silhouettes' marks.
    int MarkOf(const Outline& outline) const;

    SurfacePass _surfaces;
    QuadPass _quads;
    gl::Program _outline;
    std::vector<const Outline*> _outlines;  ///< Those in the list being painted.
};

}  // namespace keyhole::engine
