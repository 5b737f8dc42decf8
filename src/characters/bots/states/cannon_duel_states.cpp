/*
 * Plays out the hunter's duel with a cannon: it runs to the cannon, turns to face it, staggers
 * when hit and celebrates once the gunner is dead. A stagger ends by going back to the run, so the
 * run's entry has to bear being repeated. The run depends on the movement's arrived callback,
 * which it sets on entry and clears on exit.
 */
#include "characters/bots/states/cannon_duel_states.h"

#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/turning.h"
#include "characters/unwired/cannon_player.h"
#include "flow/round/health.h"
#include "mechanics/unwired/cannon.h"
#include "ui/round/health_bar.h"

namespace keyhole::characters {

namespace {

constexpr float kDistanceFromCannon = 2;
// In degrees per second: even a half turn takes only about a quarter of a second.
constexpr float kTurnSpeed = 720;

}  // namespace

void TakeDamageEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->Animator->ActivateHeadLayer();
    Controller->Animator->PlayTakeDamage();
    Controller->Movement->DeactivateAgent();
    _time = Controller->TakeDamageStuggerTime();
}

void TakeDamageEnemyState::OnStateUpdate() {
    if (CountDown(_time)) Controller->StateMachine->RunToPlayer();
}

void TakeDamageEnemyState::OnStateExit() {
    Controller->Animator->DeactivateHeadLayer();
}

void RunToPlayerState::OnStateEnter() {
    EnemyState::OnStateEnter();
    auto* healthBar = Controller->GetComponentInChildren<ui::HealthBar>(true);
    // Only a bar that is still inactive is subscribed, so that coming back from a stagger does not
    // subscribe it a second time.
    if (healthBar && !healthBar->GetObject().IsActiveSelf()) {
        healthBar->SetActive(true);
        healthBar->Subscribe(*Controller->Health);
    }
    _cannon = engine::GetWorld().GetScenes().FindFirst<mechanics::Cannon>();
    if (!_cannon) return Controller->StateMachine->GiveUp();

    Controller->TryStartRun();
    NavMeshMovement& movement = *Controller->Movement;
    // IsArrived compares the remaining way with this distance, so the bot counts as arrived before
    // it reaches the cannon's own position.
    movement.Agent->stoppingDistance = kDistanceFromCannon;
    movement.SetArrivedCallback([state = Ref(this)] { state->LookAtPlayer(); });
    movement.SetTargetPosition(_cannon->GetTransform().Position());
}

void RunToPlayerState::OnStateUpdate() {
    if (_cannon && !_cannon->player->IsAlive()) Controller->StateMachine->Victory();
}

void RunToPlayerState::OnStateExit() {
    Controller->Movement->SetArrivedCallback({});
    _turn.Stop();
}

void RunToPlayerState::LookAtPlayer() {
    engine::Transform& bot = Controller->GetTransform();
    Controller->Animator->StopMove();
    // The arrived callback comes in every frame at the cannon, and without this check each call
    // would start another turn. Once the bot is aligned, a new turn ends at its first step.
    if (_turn.IsRunning()) return;
    _turn = Controller->StartRoutine(LookAtPlayerLoop(&bot, turning::Toward(bot, _cannon->GetTransform().Position())));
}

// Static, with its arguments held by value, so the routine needs nothing from the state while it
// waits between frames.
Routine RunToPlayerState::LookAtPlayerLoop(Ref<engine::Transform> bot, Quat heading) {
    while (turning::Step(*bot, heading, kTurnSpeed)) co_await NextFrame();
}

void VictoryEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->Animator->Victory();
    if (auto* healthBar = Controller->GetComponentInChildren<ui::HealthBar>()) healthBar->Hide();
    Controller->Movement->DeactivateAgent();
}

}  // namespace keyhole::characters
