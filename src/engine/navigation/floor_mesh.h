#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace keyhole::engine {

class NavMeshSurface;

/// The walkable polygons of one surface. Its questions are those of NavMesh.
class FloorMesh {
public:
    /// None when there is nothing to walk on.
    static std::unique_ptr<FloorMesh> Build(const NavMeshSurface& surface);
    ~FloorMesh();

    std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;
    Vec3 Slide(Vec3 from, Vec3 to) const;

private:
    struct Place;

    FloorMesh(unsigned char* data, int size, float height);
    std::optional<Place> Nearest(Vec3 position, float reach) const;
    Vec3 OnFloor(Vec3 point) const { return {point.x, _height, point.z}; }

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    float _height;
};

}  // namespace keyhole::engine
