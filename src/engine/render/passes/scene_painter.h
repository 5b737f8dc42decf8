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

    void DrawSolid(const DrawList& list, Surfaces items);
    void DrawSeeThrough(const DrawList& list, Surfaces items, std::span<const CustomItem> custom);
    void DrawSilhouettes(const DrawList& list);
    void DrawOutlines(const DrawList& list);
    void DrawHulls(const DrawList& list, const Outline& outline, float width, float opacity);

    SurfacePass _surfaces;
    QuadPass _quads;
    gl::Program _outline;
};

}  // namespace keyhole::engine
