/*
 * Places pooled effects where a hit lands. HitFeedback listens to the player's attack while
 * enabled and passes each hit to two EffectFeedback components, which take their effect from the
 * pool.
 */
#include "mechanics/effects/hit_feedback.h"

#include "characters/player/player_attack.h"
#include "core/pool/pool_manager.h"

namespace keyhole::mechanics {

void EffectFeedback::Fields(engine::FieldVisitor& field) {
    field.Required("effect", effect);
    field("originalRotation", originalRotation);
    field("holder", holder);
}

core::PoolEffect* EffectFeedback::Execute(engine::Transform* container) const {
    return core::PoolManager::Instance->PopOrCreate(effect, container);
}

core::PoolEffect* EffectFeedback::Execute(engine::Transform* container, Vec3 position,
                                          std::optional<bool> useOriginalRotation) const {
    // An explicit true or false wins, and only an empty argument falls back to the field. Without
    // the template's rotation the effect gets a default one.
    const Quat rotation = useOriginalRotation.value_or(originalRotation) ? effect->Rotation() : Quat();
    return core::PoolManager::Instance->PopOrCreate(effect, position, rotation, container);
}

void HitFeedback::Fields(engine::FieldVisitor& field) {
    field.Required("weaponEffect", weaponEffect);
    field.Required("bloodEffect", bloodEffect);
}

void HitFeedback::OnEnabled() {
    // The event belongs to the class, not to one player, so OnDisabled has to remove this listener
    // again.
    characters::PlayerAttack::Hit.Add(this, &HitFeedback::Show);
}
void HitFeedback::OnDisabled() {
    characters::PlayerAttack::Hit.Remove(this);
}

void HitFeedback::Show(engine::Transform& target, Vec3 weapon) {
    weaponEffect->Execute(weapon);
    // Centred on the target but at the weapon's height: a target at (2, 0, 3) hit at (1.5, 1.2,
    // 2.8) bleeds at (2, 1.2, 3).
    bloodEffect->Execute(Vec3(target.Position().x, weapon.y, target.Position().z));
}

}  // namespace keyhole::mechanics
