/*
 * Makes a victim stop and turn its head and body, then decide between fleeing and wandering. One
 * state decides after its glances are over; the other watches during its turn and flees as soon as
 * the hunter comes into view. Each exit ends the turning, so that it cannot change the state of a
 * bot that has moved on.
 */
#include "characters/bots/states/looking_states.h"

#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/turning.h"

namespace keyhole::characters {

namespace {

constexpr float kGlanceSeconds = 0.5f;

}  // namespace

void LookBackCheckHunterState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->Movement->StopMove();
    Controller->Animator->LookAround();
    // Two glances of half a second each, so the hunter's distance is judged about a second after
    // the stop, not at the start.
    _glances = turning::LookBack(Controller->GetTransform(), kGlanceSeconds).OnComplete([bot = Controller] {
        if (bot->Sensor->IsHunterInRadius()) {
            bot->StateMachine->RunAwayFromHunter();
        } else {
            bot->StateMachine->StartWandering();
        }
    });
}

void LookAroundState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->Movement->StopMove();
    Controller->Animator->LookAround();

    Rotate();
}

void LookAroundState::Rotate() {
    // The state goes with its graph, which may be replaced in the middle of a turn.
    const auto watch = [state = Ref(this)] { return !state || state->Watch(); };
    // Holds the state machine rather than this state, so it does not depend on the state living
    // until the turn ends.
    const auto wander = [machine = Controller->StateMachine] { machine->StartWandering(); };
    engine::Transform& bot = Controller->GetTransform();
    if (Controller->Sensor->CheckLookAround().empty()) {
        _rotationTween = turning::TurnOnTheSpot(bot).OnComplete(wander);
        if (WatchesWhenBoxedIn()) _rotationTween.OnUpdate(watch);
    }
    _rotation = Controller->StartRoutine(turning::LookAround(&bot, watch, wander));
}

void LookAroundState::OnStateExit() {
    _rotationTween.Kill();
    _rotation.Stop();
}

// Changes the state itself through OnHunterSeen before it returns true, so the caller has only to
// stop turning. Without an opponent nothing counts as seen.
bool LookAroundState::Watch() {
    const Unit* hunter = Controller->Opponent;
    const bool seen = hunter && Controller->Sensor->IsInViewAngle(hunter->GetTransform());
    if (seen) OnHunterSeen();
    return seen;
}

void LookAroundState::OnHunterSeen() {
    Controller->StateMachine->RunAwayFromHunter();
}

// Seeing the hunter still ends the look around, but the victim goes back to wandering instead of
// fleeing.
void TutorialLookAroundState::OnHunterSeen() {
    Controller->StateMachine->StartWandering();
}

}  // namespace keyhole::characters
