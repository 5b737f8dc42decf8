/*
 * Keeps a tutorial victim running from point to point. Entering the state chooses the first goal
 * and starts the countdown. Each update then picks a new point on arrival, and hands over to
 * LookAround when the countdown ends.
 */
#include "characters/bots/states/tutorial_victim_wandering_state.h"

#include "characters/bots/enemy_parts.h"
#include "flow/round/spawn_points.h"

namespace keyhole::characters {

void TutorialVictimWanderingState::OnStateEnter() {
    EnemyState::OnStateEnter();
    _points = Controller->GetComponentInParent<PointsArray>();
    _timeToLookAround = static_cast<float>(Random::Range(4, 8));
    Controller->Movement->Agent->Warp(Controller->Position());
    Controller->Movement->ActivateAgent();
    Controller->Animator->StartRunWithRandomOffset();

    const auto* start = Controller->GetComponentInParent<flow::StartPoint>();
    // The exchange marks the state as entered and yields the old flag, so a later entry, such as
    // after a look around, goes to a random point instead.
    if (!std::exchange(_enteredBefore, true) && start && !start->targetPoints.empty()) {
        Controller->Movement->SetTargetPosition(start->targetPoints.front()->Position());
    } else {
        MoveToNextPoint();
    }
}

void TutorialVictimWanderingState::OnStateUpdate() {
    Controller->FootprintPlacer->TryPlace();
    if (Controller->Movement->IsArrived()) MoveToNextPoint();
    if (CountDown(_timeToLookAround)) Controller->StateMachine->LookAround();
}

void TutorialVictimWanderingState::MoveToNextPoint() {
    if (const engine::Transform* point = _points->Random()) Controller->Movement->SetTargetPosition(point->Position());
}

}  // namespace keyhole::characters
