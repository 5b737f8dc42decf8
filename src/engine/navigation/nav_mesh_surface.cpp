/*
 * Gathers the shapes that a navigation mesh is made from and tells the Navigation system when they
 * have changed. A surface is registered there while it is enabled and asks for the mesh at its
 * start; an obstacle only has the mesh dropped when it comes or goes. The next request then builds
 * it anew.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

// The parent lookups start at the collider's own object, so one on a child of an agent or a
// character is left out as well; otherwise walkers would block the floor they walk on.
bool IsScenery(const Collider& collider) {
    return collider.IsEnabled() && !collider.isTrigger && !collider.AttachedRigidbody() &&
           !collider.GetComponentInParent<NavMeshObstacle>() && !collider.GetComponentInParent<NavMeshAgent>() &&
           !collider.GetComponentInParent<CharacterController>();
}

}  // namespace

void NavMeshSurface::Fields(FieldVisitor& field) {
    field("layers", layers);
    field("agentRadius", agentRadius);
    field("agentHeight", agentHeight);
    field("stepHeight", stepHeight);
    field("cellSize", cellSize);
    field.Check(cellSize > 0, "needs a cell size above 0");
}

void NavMeshSurface::Invalidate() {
    GetWorld().Use<Navigation>().Invalidate();
}

std::vector<Shape> NavMeshSurface::GatherShapes() const {
    const Object& root = GetObject().GetScene().Root();
    std::vector<Shape> shapes;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        if (layers.Contains(collider->GetObject().layer) && IsScenery(*collider))
            shapes.push_back(collider->GetShape());
    }
    // Obstacles count whatever their layer; the mask above is for colliders alone.
    for (const NavMeshObstacle* obstacle : root.GetComponentsInChildren<NavMeshObstacle>()) {
        if (obstacle->IsActiveAndEnabled()) shapes.push_back(obstacle->GetShape());
    }
    return shapes;
}

void NavMeshSurface::OnEnabled() {
    GetWorld().Use<Navigation>().Add(*this);
}

void NavMeshSurface::OnStart() {
    // Behind the loading screen, and not in the middle of play.
    GetWorld().Use<Navigation>().Mesh();
}

void NavMeshSurface::OnDisabled() {
    GetWorld().Use<Navigation>().Remove(*this);
}

void NavMeshObstacle::Fields(FieldVisitor& field) {
    field("center", center);
    field("size", size);
}

void NavMeshObstacle::OnEnabled() {
    const Transform& place = GetTransform();
    // Halved because a box is kept as half extents: size 1 at a world scale of 3 reaches 1.5 to
    // each side.
    _shape = Shape::Box(place.TransformPoint(center), size * place.WorldScale() / 2.0f, place.Rotation());
    GetWorld().Use<Navigation>().Invalidate();
}

void NavMeshObstacle::OnDisabled() {
    GetWorld().Use<Navigation>().Invalidate();
}

}  // namespace keyhole::engine
