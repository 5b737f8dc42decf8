/*
 * Adds the physics components to the type registry: the colliders, character controller, rigid
 * body and joint.
 */
#include "engine/types.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"

namespace keyhole::engine {

void AddPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, Rigidbody, Joint>();
}

}  // namespace keyhole::engine
