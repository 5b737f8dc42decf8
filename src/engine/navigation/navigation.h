#pragma once

#include "engine/navigation/floor_mesh.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

class NavMeshAgent;

/// Holds the mesh in use, and moves the agents once a frame.
class Navigation : public System {
public:
    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(_agents, &agent); }

    void Invalidate();
    /// Builds it if need be; none without a surface or a floor.
    const FloorMesh* Mesh();
    int Version() const { return _version; }

    void Run(Phase phase) override;

private:
    std::vector<NavMeshSurface*> _surfaces;
    std::vector<NavMeshAgent*> _agents;
    std::unique_ptr<FloorMesh> _mesh;
    bool _built = false;
    int _version = 0;
};

}  // namespace keyhole::engine
