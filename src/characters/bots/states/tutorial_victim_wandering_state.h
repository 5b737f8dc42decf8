#pragma once

#include "characters/bots/points_array.h"
#include "characters/bots/states/enemy_state.h"

namespace keyhole::characters {

/// A tutorial victim runs between the points of the set above it, and stops every few seconds to look around.
class TutorialVictimWanderingState : public EnemyState {
public:
    void OnStateEnter() override;
    void OnStateUpdate() override;
    void MoveToNextPoint();

private:
    Ref<PointsArray> _points;
    float _timeToLookAround = 0;
    bool _enteredBefore = false;
};

}  // namespace keyhole::characters
