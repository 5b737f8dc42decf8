#pragma once

#include <deque>
#include <functional>

#include "engine/level/floor_plan.h"

namespace keyhole::engine {

class LightMap;

/// Gathers triangles into one part for each material.
class Batches {
public:
    MeshData& For(Material* material);

    std::vector<MeshPart> parts;
};

/// Makes the floors, walls, ceilings and trim of a plan, in the world and without light.
class Architecture {
public:
    explicit Architecture(const FloorPlan& plan);

    /// Needs a GL context.
    void Build(Vec2i cell, Batches& batches);
    /// Inner walls wear their own copies of the materials, so that they alone can turn see-through.
    void SetInnerWallsAlpha(float alpha);
    /// The light on floors, or on ceilings at one height, as `texelsPerCell` texels along each side of a cell.
    using LightMaps = std::function<const LightMap&(float height, Vec3 normal, int texelsPerCell)>;
    /// Floors and ceilings then wear copies of their materials that take light from the maps, and have one quad a cell.
    void SetLightMaps(LightMaps maps) { _lightMaps = std::move(maps); }

private:
    Material* InnerCopy(const Material* material);
    /// The copy to wear for a level surface, or none where the light stays in its vertices.
    Material* Mapped(const Material* material, float height, Vec3 normal, int texelsPerCell);
    void AddFloor(Vec2i cell, Batches& batches);
    void AddCeiling(Vec2i cell, Batches& batches);
    void AddWall(Vec2i cell, Vec2i side, Batches& batches);
    void AddLintel(Vec2i cell, Vec2i side, Batches& batches) const;
    void AddPost(Vec2i corner, Batches& batches) const;
    void AddCore(Vec2i cell, Batches& batches);

    const FloorPlan& _plan;
    Material _core;  ///< What a wall is inside. Nothing lights it there, so it shows its colour as it is.
    std::deque<std::pair<const Material*, Material>> _innerCopies;
    LightMaps _lightMaps;
    std::deque<std::pair<std::pair<const Material*, const LightMap*>, Material>> _mappedCopies;
};

}  // namespace keyhole::engine
