#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace keyhole::engine {

/// A way over the navigation mesh, from its start to its end.
struct NavPath {
    float Length() const;

    std::vector<Vec3> corners;  ///< Empty when there is no mesh.
    bool isComplete = false;    ///< Otherwise it ends as near to the goal as one can walk.
};

/// Questions to the mesh of the NavMeshSurface that was enabled last. Without one they find nothing.
struct NavMesh {
    /// The nearest point of the mesh, if it is within that distance.
    static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
    /// Both ends are first moved to the nearest point of the mesh.
    static NavPath FindPath(Vec3 from, Vec3 to);
    /// Where one gets by walking a short way straight, sliding along the mesh's edges.
    static Vec3 Slide(Vec3 from, Vec3 to);
    /// Changes whenever the mesh does, which makes older paths doubtful.
    static int Version();
};

}  // namespace keyhole::engine
