#pragma once

#include <deque>

#include "engine/level/floor_plan.h"

namespace keyhole::engine {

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

private:
    Material* InnerCopy(const Material* material);
    void AddFloor(Vec2i cell, Batches& batches) const;
    void AddCeiling(Vec2i cell, Batches& batches) const;
    void AddWall(Vec2i cell, Vec2i side, Batches& batches);
    void AddLintel(Vec2i cell, Vec2i side, Batches& batches) const;
    void AddPost(Vec2i corner, Batches& batches) const;
    void AddCore(Vec2i cell, Batches& batches);

    const FloorPlan& _plan;
    Material _core;  ///< What a wall is inside. Nothing lights it there, so it shows its colour as it is.
    std::deque<std::pair<const Material*, Material>> _innerCopies;
};

}  // namespace keyhole::engine
