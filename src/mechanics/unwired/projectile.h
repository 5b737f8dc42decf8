#pragma once

#include "core/pool/pool_object.h"

namespace keyhole::engine {
class Rigidbody;
}

namespace keyhole::characters {
class Enemy;
}

namespace keyhole::mechanics {

/// The living hunter bot that the collider belongs to, or none.
characters::Enemy* LivingHunterOf(const engine::Collider& collider);

/// A cannon's shot, which hurts the hunter.
class Projectile : public core::PoolObject {
public:
    using HitCallback = std::function<void(Projectile&, Vec3 point)>;

    /// The lifetime is in real time.
    void Launch(Vec3 velocity, int damage, float lifetime, HitCallback hitFeedback);
    void OnPush() override;

private:
    void OnObjectCreated() override;
    void OnContactBegan(const engine::Contact& contact) override;

    Ref<engine::Rigidbody> _rigidbody;
    HitCallback _hitFeedback;
    Tween _lifetimeDestroyTween;
    int _damage = 0;
};

}  // namespace keyhole::mechanics
