/*
 * Flies a pooled shot until its first contact or the end of its lifetime, whichever comes first;
 * both paths return it to the pool through Push. Launch sets everything that a reused shot needs.
 */
#include "mechanics/unwired/projectile.h"

#include "characters/bots/enemy.h"
#include "core/constants/tag.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace keyhole::mechanics {

characters::Enemy* LivingHunterOf(const engine::Collider& collider) {
    auto* enemy = collider.GetComponentInParent<characters::Enemy>();
    return enemy && enemy->role == characters::UnitRole::Hunter && enemy->IsAlive() ? enemy : nullptr;
}

void Projectile::OnObjectCreated() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void Projectile::Launch(Vec3 velocity, int damage, float lifetime, HitCallback hitFeedback) {
    _hitFeedback = std::move(hitFeedback);
    _damage = damage;
    _rigidbody->SetKinematic(false);
    _rigidbody->SetVelocity(velocity);
    _lifetimeDestroyTween = tween::After(this, lifetime, [this] { Push(); });
}

void Projectile::OnPush() {
    // Otherwise the old timer could end a later flight of the same object.
    _lifetimeDestroyTween.Kill();
    _rigidbody->SetKinematic(true);
    PoolObject::OnPush();
}

void Projectile::OnContactBegan(const engine::Contact& contact) {
    // Further contacts may still arrive after the first has pushed the shot, and must not hurt the
    // hunter twice.
    if (IsPushed()) return;
    if (_hitFeedback) _hitFeedback(*this, contact.point);
    if (characters::Enemy* hunter = LivingHunterOf(*contact.collider)) {
        hunter->TakeDamage(GetTransform(), _damage, contact.collider->GetObject().tag == core::Tag::Head);
    }
    Push();
}

}  // namespace keyhole::mechanics
