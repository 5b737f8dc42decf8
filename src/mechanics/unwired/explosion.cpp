/*
 * Gathers rigid bodies through a picker, frees each one and gives it an impulse from a common
 * epicentre. The controller asks the picker first, since the epicentre may depend on the bodies
 * found, and shows its effect last.
 */
#include "mechanics/unwired/explosion.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"

namespace keyhole::mechanics {

void Explosion::Fields(engine::FieldVisitor& field) {
    field("force", force);
    field("radius", radius);
    field("upwardsModifier", upwardsModifier);
}

void Explosion::Use(engine::Rigidbody& item, Vec3 epicentre) const {
    // A kinematic body does not react to forces, so it must be let go before the impulse.
    item.SetKinematic(false);
    item.AddExplosionForce(force, epicentre, radius, upwardsModifier, engine::ForceMode::Impulse);
}

void AreaPicker::Fields(engine::FieldVisitor& field) {
    field("detectRadius", detectRadius);
    field("detectMask", detectMask);
}

Bodies AreaPicker::GetItems(Vec3 position) const {
    Bodies items;
    for (const engine::Collider* collider : engine::Physics::OverlapSphere(position, detectRadius, detectMask)) {
        if (auto* body = collider->GetComponent<engine::Rigidbody>()) items.emplace_back(body);
    }
    return items;
}

void ExplosionController::Fields(engine::FieldVisitor& field) {
    field("fromVolumeCenter", fromVolumeCenter);
    field("effect", effect);
    field.Required("explosion", explosion);
    field.Required("picker", picker);
}

void ExplosionController::Explode(Vec3 position) {
    const Bodies items = picker->GetItems(position);
    const Vec3 epicentre = fromVolumeCenter ? GetVolumeCenter(items) : position;
    for (engine::Rigidbody* item : items) explosion->Use(*item, epicentre);
    if (effect) effect->SetActive(true);
}

void ExplosionController::Reset() {
    if (effect) effect->SetActive(false);
}

Vec3 ExplosionController::GetVolumeCenter(const Bodies& items) {
    Vec3 center(0);
    // Dividing inside the loop means that an empty list never divides by zero. Bodies at x = 2 and
    // x = 6 add 1 and 3, which gives 4.
    for (const engine::Rigidbody* item : items) center += item->Position() / static_cast<float>(items.size());
    return center;
}

}  // namespace keyhole::mechanics
