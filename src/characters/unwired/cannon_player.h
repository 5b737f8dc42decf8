#pragma once

#include "characters/units/damageable.h"

namespace keyhole::ui {
class HealthBar;
}

namespace keyhole::characters {

class RagdollController;
class Unit;

/// The gunner of a cannon, whom a hunter can come for.
class CannonPlayer : public engine::Component, public IDamageable {
public:
    void Construct(int health, ui::HealthBar& healthBar);

    bool IsAlive() const override { return _health > 0; }
    void TakeDamage(engine::Transform& from, int damage) override;
    void Victory();

    Event<Unit*> Died;  ///< With none: the gunner is no unit.

protected:
    void OnCreated() override;

private:
    Ref<ui::HealthBar> _healthBar;
    Ref<RagdollController> _ragdoll;
    int _health = 1;
    int _maxHealth = 1;
};

}  // namespace keyhole::characters
