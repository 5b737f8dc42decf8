#pragma once

#include "characters/bots/states/enemy_state.h"

namespace keyhole::mechanics {
class Cannon;
}

namespace keyhole::characters {

/// The hunter staggers after a hit.
class TakeDamageEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;

private:
    float _time = 0;
};

/// The hunter goes for the level's cannon and its gunner. Without a cannon it goes back to hunting.
class RunToPlayerState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;
    /// Stops, and turns to the cannon.
    void LookAtPlayer();

private:
    static Routine LookAtPlayerLoop(Ref<engine::Transform> bot, Quat heading);

    RoutineHandle _turn;
    Ref<mechanics::Cannon> _cannon;
};

/// The hunter gloats.
class VictoryEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
};

}  // namespace keyhole::characters
