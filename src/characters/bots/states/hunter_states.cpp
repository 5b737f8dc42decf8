/*
 * Covers the hunter's start and its prowl: it runs to its starting point, where the arrived
 * callback sends it wandering, and then walks from one sensed direction to the next until a
 * condition makes it pursue. Both states leave footprints as they go. The prowl switches the agent
 * off on exit, so a following state that moves must enable it again, as SetTargetPosition does.
 */
#include "characters/bots/states/hunter_states.h"

#include "characters/bots/conditions/conditions.h"
#include "characters/bots/enemy_parts.h"

namespace keyhole::characters {

void RunEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->isAlive = true;
    NavMeshMovement& movement = *Controller->Movement;
    // Released again after a hold that caught it walking, it would run in slow motion.
    if (movement.IsWalking()) movement.SwitchToPursuit();
    movement.SetArrivedCallback([machine = Controller->StateMachine] { machine->StartWandering(); });
    Controller->Animator->StartRunWithRandomOffset();
    movement.StartMoveToPosition(Controller->StartMovePoint->Position());
}

void RunEnemyState::OnStateUpdate() {
    Controller->FootprintPlacer->TryPlace();
}

void RunEnemyState::OnStateExit() {
    // The callback belongs to the movement and would outlast this state, calling StartWandering
    // whenever the bot stood at some later destination.
    Controller->Movement->SetArrivedCallback({});
}

void WanderingHuntingEnemyState::AddConditions() {
    ChangeStateConditions.Add<TryPursuit>(*Controller);
}

void WanderingHuntingEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    // Drops what is left from an earlier prowl, so that the call below chooses a way at once.
    ForgetDirection();
    TryChangeMoveDirection(true);
    Controller->Animator->StartWalking();
    Controller->Movement->SwitchToWalking();
}

void WanderingHuntingEnemyState::OnStateUpdate() {
    Controller->startPursuitPlayerTime -= Time::Delta();
    Controller->FootprintPlacer->TryPlace();
    TryChangeMoveDirection(false);
    // Comes last, since it may leave this state, and the steps above belong to the prowl.
    TryChangeState();
}

void WanderingHuntingEnemyState::OnStateExit() {
    Controller->Movement->DeactivateAgent();
    Controller->Animator->StopMove();
}

void WanderingHuntingEnemyState::TryChangeMoveDirection(bool canLookBack) {
    if (!IsTimeToChangeDirection()) return;
    const Vec3 forward = Controller->GetTransform().Forward();
    // On entry the bot tries the way behind it about half the time: a draw of 0.7 casts backward,
    // one of 0.3 forward. Later changes start from the way it faces, and FindWay turns to the
    // opposite side when that is blocked.
    Controller->Movement->SetTargetPosition(FindWay(canLookBack && Random::Value() > 0.5f ? -forward : forward));
}

}  // namespace keyhole::characters
