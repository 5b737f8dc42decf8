#pragma once

#include "characters/bots/states/enemy_state.h"

namespace keyhole::characters {

/// A victim runs to the task that it has reserved.
class MoveToRepairVictimState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override;

private:
    void AddConditions() override;
};

/// A victim makes a show of working, deaf to the hunter. The task itself is none the better for it.
class RepairVictimState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    Tween _sequence;
};

}  // namespace keyhole::characters
