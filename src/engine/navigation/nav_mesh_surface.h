#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace keyhole::engine {

/// Gives its scene a navigation mesh: one level floor at this object's height, built when first needed from the scene's
/// solid colliders that have no rigid body. What is lower than a step is floor; the rest stands in the way.
class NavMeshSurface : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Has the mesh built again from the colliders as they are then.
    void Invalidate();
    /// The colliders and the enabled obstacles.
    std::vector<Shape> GatherShapes() const;

    LayerMask layers = LayerMask::All();
    float agentRadius = 0.45f;
    float agentHeight = 1.6f;
    float stepHeight = 0.25f;
    float cellSize = 0.15f;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
};

/// A box that is cut out of the mesh, where it stood when it was enabled. Colliders on and below its object are left to
/// it. Each switch has the mesh built again, so it suits doors and not what changes every frame.
class NavMeshObstacle : public Component {
public:
    void Fields(FieldVisitor& field) override;
    const Shape& GetShape() const { return _shape; }

    Vec3 center{0};
    Vec3 size{1};

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Shape _shape;
};

}  // namespace keyhole::engine
