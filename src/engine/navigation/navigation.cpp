/*
 * Keeps one floor mesh for the world, builds it at the first request after a change, and moves the
 * agents in the navigation phase. The NavMesh functions fetch that mesh at each call, so they can
 * set off the build themselves, and fall back to an empty result or the starting point when there
 * is none.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

const FloorMesh* CurrentMesh() {
    return GetWorld().Use<Navigation>().Mesh();
}

}  // namespace

void Navigation::Add(NavMeshSurface& surface) {
    _surfaces.push_back(&surface);
    Invalidate();
}

void Navigation::Remove(NavMeshSurface& surface) {
    std::erase(_surfaces, &surface);
    Invalidate();
}

void Navigation::Invalidate() {
    _mesh.reset();
    _built = false;
    // Lets whoever kept a path tell that the mesh has changed since.
    ++_version;
}

const FloorMesh* Navigation::Mesh() {
    // The flag is set before building, so a scene without a surface, or a build that gives
    // nothing, is not tried again until Invalidate. Of several surfaces the one added last counts.
    if (!std::exchange(_built, true) && !_surfaces.empty()) _mesh = FloorMesh::Build(*_surfaces.back());
    return _mesh.get();
}

void Navigation::Run(Phase phase) {
    if (phase != Phase::Navigation || Time::Delta() <= 0) return;
    for (NavMeshAgent* agent : _agents) agent->Advance(Time::Delta());
}

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance) {
    return CurrentMesh() ? CurrentMesh()->SamplePosition(position, maxDistance) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
    return CurrentMesh() ? CurrentMesh()->FindPath(from, to) : NavPath{};
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to) {
    return CurrentMesh() ? CurrentMesh()->Slide(from, to) : from;
}

int NavMesh::Version() {
    return GetWorld().Use<Navigation>().Version();
}

}  // namespace keyhole::engine
