#pragma once

#include "engine/physics/collider.h"

namespace keyhole::engine {

/// An upright capsule that stands on its object's origin and walks without passing through what its layer meets. To
/// put it somewhere else, just set the transform.
class CharacterController : public Collider {
public:
    void Fields(FieldVisitor& field) override;
    /// Reaches a little into the floor, so that a level ray from another character's feet hits it.
    Shape GetShape() const override;

    /// Moves at once: slides along walls, steps onto what is low, and stops on the ground. Any move first gets it out
    /// of what it is inside of. Does nothing while disabled.
    void Move(Vec3 motion);
    /// Moves for this frame at a level velocity, and falls.
    void SimpleMove(Vec3 velocity);

    float radius = 0.4f;
    float height = 1.6f;
    float stepOffset = 0.25f;

private:
    bool _grounded = false;
    float _fallSpeed = 0;
};

}  // namespace keyhole::engine
