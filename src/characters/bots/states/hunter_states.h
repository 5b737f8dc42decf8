#pragma once

#include "characters/bots/states/enemy_state.h"

namespace keyhole::characters {

/// The hunter runs to its starting point, from where it prowls.
class RunEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;
};

/// The hunter walks about, looking for victims.
class WanderingHuntingEnemyState : public RoamingEnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;
    void TryChangeMoveDirection(bool canLookBack);

private:
    void AddConditions() override;
};

}  // namespace keyhole::characters
