#pragma once

#include "characters/bots/states/enemy_state.h"
#include "characters/units/unit.h"

namespace keyhole::characters {

/// The hunter chases its target while it sees it, and for a while to where it saw it last.
class PursuitEnemyState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void OnStateExit() override { TryHidePursuitPlayerFeedback(); }

    void TryShowPursuitPlayerFeedback();
    void TryHidePursuitPlayerFeedback();
    void TryDecreaseSpeedWhenPursuitPlayer();
    /// True when it found nobody, and gave up.
    bool TryChangeTargetOrLookAround();
    bool IsTargetInView();
    void MoveToTarget();

    Ref<Unit> target;

private:
    void ChangeTarget(Unit& unit);

    float _timeToStopPursuit = 0;
    bool _isTargetInView = false;
};

/// The hunter has lost its target: it turns toward it, and searches once more.
class LookAroundHunterState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateExit() override { _rotation.Stop(); }

    Ref<Unit> target;

private:
    Routine Rotate();

    RoutineHandle _rotation;
};

}  // namespace keyhole::characters
