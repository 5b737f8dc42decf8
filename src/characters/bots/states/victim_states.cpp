/*
 * Drives a victim bot through wandering, fleeing, seeking the hunter and waiting for it. Entering
 * a state resets its timers or direction and usually sets the bot running. The updates of the
 * three running states place footprints, then steer, then test the conditions that AddConditions
 * registered, so a change of state comes after the frame's steering. Waiting registers no
 * conditions here and makes its two checks directly.
 */
#include "characters/bots/states/victim_states.h"

#include "characters/bots/conditions/conditions.h"
#include "characters/bots/enemy_parts.h"
#include "characters/player/player.h"
#include "core/extensions/collection_extensions.h"

namespace keyhole::characters {

namespace {

constexpr std::array kSides{ClosestSide::Forward, ClosestSide::Left, ClosestSide::Right};
constexpr float kChanceToLookAroundWhenBlocked = 0.2f;

}  // namespace

void WanderingVictimEnemyState::Initialize(core::AnimStateMachine& machine) {
    EnemyState::Initialize(machine);
    // Drawn here and not in OnStateEnter, so that coming back to wandering does not start the
    // delay again.
    ResetTimeToRunToHunter();
}

void WanderingVictimEnemyState::AddConditions() {
    ChangeStateConditions.Add<TryRunAwayFromHunter>(*Controller);
    ChangeStateConditions.Add<TryMoveToRepair>(*Controller);
    ChangeStateConditions.Add<TryLookAround>(*Controller, *this);
    ChangeStateConditions.Add<TryRunToHunter>(*Controller, *this);
}

void WanderingVictimEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    ForgetDirection();
    // Cleared on entry, or a wish to look around left from the last wandering would still stand.
    CanLookAround = false;
    Controller->targetRepairItem = nullptr;
    ResetAllConditions();
    TryChangeMoveDirection();
    Controller->Animator->StartRunWithRandomOffset();
}

void WanderingVictimEnemyState::OnStateUpdate() {
    Controller->FootprintPlacer->TryPlace();
    TryChangeMoveDirection();
    TryChangeState();
}

void WanderingVictimEnemyState::TryChangeMoveDirection() {
    if (!IsTimeToChangeDirection()) return;
    const Vec3 forward = Controller->GetTransform().Forward();
    SensorResult way = Controller->Sensor->Cast(forward);
    // About one blocked cast in five asks for a look around and keeps the forward result as its
    // target. The other four cast again behind the bot and go that way.
    if (way.CanLookAround && Random::Value() < kChanceToLookAroundWhenBlocked) {
        CanLookAround = true;
    } else if (way.CanLookAround) {
        way = Controller->Sensor->Cast(-forward);
    }
    Controller->Movement->SetTargetPosition(way.TargetPosition);
}

void WanderingVictimEnemyState::ResetTimeToRunToHunter() {
    TimeToRunToHunter = Controller->Settings().runToHunterDelay.Random();
}

void RunFromHunterEnemyState::AddConditions() {
    ChangeStateConditions.Add<TryLookBackCheckHunter>(*Controller);
    ChangeStateConditions.Add<TryStartWanderingCheckHunter>(*Controller);
}

void RunFromHunterEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    ForgetDirection();
    // Drawn once for each entry, so the bot keeps favouring the same side through the whole
    // flight. The array is never empty, so there is always an element to dereference.
    _currentClosestSide = *core::ArrayExtension::Random(kSides);
    Controller->Movement->ActivateAgent();
    Controller->Animator->StartRunWithRandomOffset();
    Controller->UnitSounds->PlayScream();
    // The cast gives null for an opponent that is not the player, and the scared reaction is then
    // left out.
    if (dynamic_cast<Player*>(Controller->Opponent.Get())) Controller->Reactions->ShowScared();
    ResetAllConditions();
}

void RunFromHunterEnemyState::OnStateUpdate() {
    Controller->FootprintPlacer->TryPlace();
    TryChangeDirection();
    TryChangeState();
}

void RunFromHunterEnemyState::TryChangeDirection() {
    if (!IsTimeToChangeDirection()) return;
    // A unit vector from the opponent to the bot: with the bot at (3, 0, 4) and the opponent at
    // the origin it is (0.6, 0, 0.8).
    const Vec3 away = engine::Normalized(engine::Flat(Controller->Position() - Controller->Opponent->Position()));
    Controller->Movement->SetClosestTargetPosition(FindWay(away));
}

// The given forward is ignored, and the drawn side takes its place as the direction to compare
// with.
Vec3 RunFromHunterEnemyState::SelectClosestToForward(const std::vector<Vec3>& directions, Vec3 /*forward*/) const {
    return FieldOfViewSensor::SelectClosestToForward(directions, ClosestSide());
}

Vec3 RunFromHunterEnemyState::ClosestSide() const {
    const engine::Transform& bot = Controller->GetTransform();
    // The enum needs its namespace here, because inside the class the plain name means this
    // method.
    if (_currentClosestSide == characters::ClosestSide::Forward) return bot.Forward();
    return _currentClosestSide == characters::ClosestSide::Right ? bot.Right() : -bot.Right();
}

void RunToHunterEnemyState::AddConditions() {
    ChangeStateConditions.Add<TryRunAwayFromHunter>(*Controller);
}

void RunToHunterEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    _timeToChangeDirection = 0;
    Controller->TryStartRun();
    Controller->Movement->SetTargetPosition(Controller->Opponent->Position());
}

void RunToHunterEnemyState::OnStateUpdate() {
    Controller->FootprintPlacer->TryPlace();
    TryMoveToHunter();
    TryChangeState();
}

void RunToHunterEnemyState::TryMoveToHunter() {
    // The countdown is tested first, so it runs even while the opponent is inactive. The delay is
    // set again only after a new target has been given.
    if (!CountDown(_timeToChangeDirection) || !Controller->Opponent->GetObject().IsActive()) return;
    Controller->Movement->SetTargetPosition(Controller->Opponent->Position());
    _timeToChangeDirection = Controller->Settings().runToHunterChangeDirectionDelay;
}

void WaitForHunterEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    _timeToChangeState = Controller->Settings().moveToHunterFromIdleDelay;
}

void WaitForHunterEnemyState::OnStateUpdate() {
    // Fleeing comes first, and in a frame where it succeeds the countdown to seek the hunter does
    // not advance.
    if (!TryRunAwayFromHunter(*Controller)) TryRunToHunter(*Controller);
}

bool WaitForHunterEnemyState::TryRunAwayFromHunter(const Enemy& bot) {
    if (bot.DistanceFromOpponentSqr() >= bot.Settings().runAwayFromHunterRadius) return false;
    bot.StateMachine->RunAwayFromHunter();
    return true;
}

bool WaitForHunterEnemyState::TryRunToHunter(const Enemy& bot) {
    if (!CountDown(_timeToChangeState)) return false;
    bot.StateMachine->RunToHunter();
    return true;
}

}  // namespace keyhole::characters
