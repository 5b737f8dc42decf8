#pragma once

#include "characters/bots/states/enemy_state.h"
#include "core/pool/pool_effect.h"

namespace keyhole::characters {

/// Standing until it is released.
class IdleEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
};

/// Standing still as ice.
class FrozenEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateExit() override;
    /// Gives the effect that it held before back to the pool.
    void SetEffect(core::PoolEffect* effect);

private:
    Ref<core::PoolEffect> freezeEffect;
};

/// Knocked over, for good.
class CaughtEnemyState : public EnemyState {
public:
    void Fields(engine::FieldVisitor& field) override;
    void OnStateEnter() override;

    float power = 5;
    Ref<engine::Transform> fromPoint;  ///< Who caught it.

private:
    void Topple();
};

/// A state that does nothing but be the current one.
class ActionEnemyState : public EnemyState {};

}  // namespace keyhole::characters
