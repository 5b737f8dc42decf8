/*
 * Runs the hunter's chase and the search after it. While the target is in view its position is the
 * destination in every frame; once it is out of sight, the last destination stands and a timer
 * runs down. When the target is gone or the time is up, the hunter takes another target, looks
 * around or gives up. The target must be set before either state is entered, since entry already
 * reads it to choose the marks and the speed.
 */
#include "characters/bots/states/pursuit_states.h"

#include "characters/bots/conditions/conditions.h"
#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/turning.h"
#include "characters/player/player.h"

namespace keyhole::characters {

namespace {

// Compared with a draw from Random::Value: with a target known, 0.5 leads to LookAround and 0.2 to
// GiveUp.
constexpr float kChanceToRunBack = 0.3f;

Player* AsPlayer(Unit* unit) {
    return dynamic_cast<Player*>(unit);
}

}  // namespace

void PursuitEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    _isTargetInView = true;
    _timeToStopPursuit = Controller->Settings().timeToLosePursuitTarget;
    Controller->Movement->SwitchToPursuit();
    Controller->Movement->SetArrivedCallback({});
    Controller->TryStartRun();
    TryShowPursuitPlayerFeedback();
    // Must follow SwitchToPursuit, which would set the full speed again.
    TryDecreaseSpeedWhenPursuitPlayer();
}

void PursuitEnemyState::OnStateUpdate() {
    Controller->startPursuitPlayerTime -= Time::Delta();
    // True means that the state has been changed, so nothing more may be done here. False means
    // that a new target was found and the update goes on with it, which also ensures that target
    // is not null below.
    if ((!target || !target->isAlive || target->isInvisible) && TryChangeTargetOrLookAround()) return;
    if (!_isTargetInView && _timeToStopPursuit <= 0 && TryChangeTargetOrLookAround()) return;
    if (IsTargetInView()) MoveToTarget();

    // Where the trail ends it stands, and does not run on the spot.
    PlayerAnimator& animator = *Controller->Animator;
    if (!_isTargetInView && Controller->Movement->IsArrived()) {
        animator.StopMove();
    } else if (!animator.IsRunning) {
        animator.StartRun();
    }
}

void PursuitEnemyState::TryShowPursuitPlayerFeedback() {
    Player* player = AsPlayer(target);
    if (!player) return;
    player->SelectedByHunter();
    Controller->Reactions->ShowAttention();
}

void PursuitEnemyState::TryHidePursuitPlayerFeedback() {
    Player* player = AsPlayer(target);
    if (!player) return;
    player->DeselectedByHunter();
    Controller->Reactions->ShowQuestion();
}

// DecreaseSpeed works from the stored pursuit speed, so repeated calls do not add up: after
// SetDecreaseSpeedMultiplier(0.2), a speed of 5 becomes 4 each time.
void PursuitEnemyState::TryDecreaseSpeedWhenPursuitPlayer() {
    if (AsPlayer(target)) Controller->Movement->DecreaseSpeed();
}

bool PursuitEnemyState::TryChangeTargetOrLookAround() {
    if (Unit* found = FindPursuitTarget(*Controller)) {
        ChangeTarget(*found);
        return false;
    }
    if (target && Random::Value() > kChanceToRunBack) {
        Controller->StateMachine->LookAround(*target);
    } else {
        Controller->StateMachine->GiveUp();
    }
    return true;
}

bool PursuitEnemyState::IsTargetInView() {
    const EnemyStateSettings& settings = Controller->Settings();
    Unit* seen = Controller->Sensor->IsInViewAngle(*target, settings.findTargetsToPursuitRadius);
    // Stores the new answer and compares it with the old one, so the block runs only when sight is
    // gained or lost. On a loss it sets the destination one last time, to where the target is now.
    if (std::exchange(_isTargetInView, seen != nullptr) != (seen != nullptr)) {
        _timeToStopPursuit = settings.timeToLosePursuitTarget;
        if (!seen) MoveToTarget();
    }
    if (seen) {
        ChangeTarget(*seen);
    } else {
        // With 2 seconds allowed and frames of 0.5, the frame that loses sight sets 2 and leaves
        // 1.5. Three more unseen frames bring it to 0, and the next update looks for another
        // target.
        _timeToStopPursuit -= Time::Delta();
    }
    return _isTargetInView;
}

void PursuitEnemyState::MoveToTarget() {
    Controller->Movement->SetTargetPosition(target->Position());
}

void PursuitEnemyState::ChangeTarget(Unit& unit) {
    // The sensor reports the same unit frame after frame; without this check the marks would be
    // shown anew each time.
    if (target == &unit) return;
    // Has to run before target changes, since it reads the old one. Between two players the
    // question mark is thus replaced by the attention mark.
    TryHidePursuitPlayerFeedback();
    target = &unit;
    TryShowPursuitPlayerFeedback();
    TryDecreaseSpeedWhenPursuitPlayer();
}

void LookAroundHunterState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->Movement->StopMove();
    Controller->Animator->LookAround();
    if (AsPlayer(target)) Controller->Reactions->ShowQuestion();
    _rotation = Controller->StartRoutine(Rotate());
}

Routine LookAroundHunterState::Rotate() {
    // The state goes with its graph, which may be replaced while this waits.
    const Ref<Enemy> bot = Controller;
    const Ref<Unit> lost = target;
    // With no one to turn toward, it only waits and searches.
    const Quat heading = lost ? turning::Toward(bot->GetTransform(), lost->Position()) : bot->GetTransform().Rotation();
    while (turning::Step(bot->GetTransform(), heading, turning::kLookSpeed)) {
        // The lost unit is checked again at each step, as it may vanish during the turn.
        Unit* seen = lost ? bot->Sensor->IsInViewAngle(*lost, bot->Settings().findTargetsToPursuitRadius) : nullptr;
        // Taking up the chase of someone invisible would only give it up again, frame after frame.
        if (seen && !seen->isInvisible) {
            bot->StateMachine->Pursuit(*seen);
            co_return;
        }
        co_await NextFrame();
    }
    co_await Seconds(turning::kLookPause);
    // Reached only when the turn ended without seeing the lost unit; now anyone who can be pursued
    // will do.
    if (Unit* found = FindPursuitTarget(*bot)) {
        bot->StateMachine->Pursuit(*found);
    } else {
        bot->StateMachine->GiveUp();
    }
}

}  // namespace keyhole::characters
