#pragma once

#include <functional>

#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/sight_grid.h"
#include "engine/render/view.h"

namespace keyhole::engine {

class Outline;

/// One part of a mesh, ready to draw.
struct SurfaceItem {
    const Mesh* mesh = nullptr;
    std::size_t part = 0;
    const Material* material = nullptr;
    Color color;
    const Mat4* transform = nullptr;  ///< None for static geometry, which is in world space and has its light baked.
    Lighting lighting;
    float distance = 0;
    bool foreground = false;
    int coarseness = 0;
    int first = 0;  ///< A run of the part's indices; all of them while `count` is 0.
    int count = 0;
    /// One that shows only where its object is seen: the object marks where it lies as it is drawn.
    const Outline* outline = nullptr;

    bool IsSeeThrough() const { return material->blend != Blend::Solid || color.a < 1; }
};

enum class ParticleShape { Glow, Disc, Puff, Ring, Star, Sparkle, Square, Flake, Heart, Drop, Bubble, Shadow };

/// An unlit quad from the built-in shapes.
struct QuadItem {
    Vec3 center;
    Vec3 right;  ///< From the middle to the edge.
    Vec3 up;
    Color color;
    ParticleShape shape = ParticleShape::Glow;
    float additive = 0;  ///< 1 adds its light; 0 covers what is behind.
};

struct OutlineItem {
    const Outline* outline;
    const Mesh* mesh;
    const Mat4* transform;
    int coarseness;
};

struct CustomItem {
    float distance;
    std::function<void(const View&)> draw;
};

/// Everything that one view shows. Drawables fill it, and the passes draw it.
class DrawList {
public:
    DrawList(const View& view, const Environment& environment, float time)
        : view(view), environment(environment), time(time) {}

    /// False when the box is out of the picture or behind walls; see `SightLines::MaySee`.
    bool MaySee(const Bounds& bounds, bool byWalls = true) const {
        return view.MaySee(bounds) && sight.MaySee(bounds, byWalls);
    }
    float DistanceTo(const Bounds& bounds) const;

    /// For what draws itself, such as a label. It is called after the surfaces, farthest first, with premultiplied
    /// blending and the depth test on, and depth writes and face culling off.
    void AddCustom(Vec3 position, std::function<void(const View&)> draw);

    const View& view;
    const Environment& environment;
    const float time;
    SightLines sight;
    float smallestDetail = 0;  ///< In pixels: what is finer may be left out of things that move.
    float floor = 0;           ///< The height at which shadows fall.

    std::vector<SurfaceItem> surfaces;
    std::vector<QuadItem> shadows;
    std::vector<QuadItem> quads;
    std::vector<QuadItem> foregroundQuads;
    std::vector<OutlineItem> outlines;
    std::vector<CustomItem> custom;
};

}  // namespace keyhole::engine
