/*
 * Implements the checks by which a bot's states decide to move on. Most of them count a timer down
 * on each call, look at the world only when it runs out, and then fire a trigger on the bot's
 * state machine. The timers spread out the costly searches by sight, overlap and ray. A true
 * result also stops the conditions that come later in the same list, so some return true while
 * they are still waiting.
 */
#include "characters/bots/conditions/conditions.h"

#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/victim_states.h"
#include "characters/player/player.h"
#include "core/constants/layer.h"
#include "core/finders/component_picker.h"
#include "engine/physics/physics.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::characters {

using engine::Physics;
using mechanics::RepairItem;

namespace {

constexpr float kRepairCheckInterval = 0.35f;
constexpr float kRepairRadius = 5;
constexpr float kHunterCheckInterval = 1;

RepairItem* ItemBehind(const engine::Collider& collider) {
    return core::ComponentPicker::GetComponent<RepairItem>(collider, core::PickPlace::Parent);
}

// Rules out tasks this bot has already done. Of the rest, one that is unused and open to the
// player is left to the player, unless the player is the hunter and so has no use for it.
bool MayVisit(const Enemy& bot, const RepairItem& item) {
    const bool playerHunts = dynamic_cast<const Player*>(bot.Opponent.Get()) != nullptr;
    return std::ranges::count(bot.RepairedItems, &item) == 0 &&
           (item.IsUsed || !item.availableForPlayer || playerHunts);
}

/// The task that the bot has before it when it looks toward this one.
RepairItem* ItemToward(const Enemy& bot, const RepairItem& item) {
    // The origin is brought to the item's height, so the ray runs level and is not caught by the
    // floor between two heights.
    const Vec3 origin{bot.Position().x, item.Position().y, bot.Position().z};
    // Its own limbs are not in its way.
    const auto hit =
        Physics::Raycast({origin, item.Position() - origin}, Physics::kUnlimited, ~engine::LayerMask::Named("Ragdoll"));
    // Whatever the ray meets first decides: a wall gives null, and another task standing in front
    // is returned in place of the one asked about.
    return hit ? ItemBehind(*hit->collider) : nullptr;
}

// Returns true during the wait as well, which keeps later conditions from taking the bot
// elsewhere. With 0.5 seconds left and frames of 0.2, the first two calls only wait and the third
// flees.
bool FleeAfter(const Enemy& bot, float& seconds) {
    if (CountDown(seconds)) bot.StateMachine->RunAwayFromHunter();
    return true;
}

}  // namespace

Unit* FindPursuitTarget(const Enemy& hunter) {
    const EnemyStateSettings& settings = hunter.Settings();
    return hunter.Sensor->TryFindVictimInSight(settings.findTargetsToPursuitRadius, settings.findTargetsToPursuitAngle,
                                               settings.findTargetsToPursuitLayer, hunter.CanPursuitPlayer(),
                                               settings.detectVictimRadius);
}

bool TryPursuit::TryChangeState() {
    // The timer stands still while the bot is dead, since the countdown is not reached.
    if (!Controller.IsAlive() || !CountDown(_timeToFindTarget)) return false;
    Unit* found = FindPursuitTarget(Controller);
    if (found) {
        Controller.StateMachine->Pursuit(*found);
    } else {
        // Only a failed search starts the wait again here; after a find the timer stays run out
        // until Reset.
        ResetTimeToFindHunter();
    }
    return found != nullptr;
}

void TryPursuit::Reset() {
    ResetTimeToFindHunter();
    ResetTimeToChangeState();
}

bool TryPursuit::TryChangeStateDelayed() {
    return FleeAfter(Controller, _timeToChangeState);
}

void TryPursuit::ResetTimeToFindHunter() {
    _timeToFindTarget = Controller.Settings().findTargetsToPursuitDelay;
}

void TryPursuit::ResetTimeToChangeState() {
    _timeToChangeState = Controller.Settings().changeStateToPursuitDelay;
}

bool TryRunAwayFromHunter::TryChangeState() {
    if (!Controller.IsAlive()) return false;
    // Once the hunter has been seen the bot no longer looks, so losing sight of it does not call
    // off the flight.
    if (_hunterFound) return TryChangeStateDelayed();
    if (CountDown(_timeToFindHunter)) {
        _hunterFound = Controller.Sensor->TryFindHunterInSight(Controller.Settings().detectHunterRadius) != nullptr;
        ResetTimeToFindHunter();
    }
    // The frame of the sighting already returns true, though the delay only begins to count on the
    // next call.
    return _hunterFound;
}

void TryRunAwayFromHunter::Reset() {
    _hunterFound = false;
    ResetTimeToFindHunter();
    ResetTimeToChangeState();
}

bool TryRunAwayFromHunter::TryChangeStateDelayed() {
    return FleeAfter(Controller, _timeToChangeState);
}

void TryRunAwayFromHunter::ResetTimeToFindHunter() {
    _timeToFindHunter = Controller.Settings().findHunterDelay;
}

void TryRunAwayFromHunter::ResetTimeToChangeState() {
    _timeToChangeState = Controller.Settings().runAwayFromHunterDelay;
}

bool TryMoveToRepair::TryChangeState() {
    if (!CountDown(_time)) return false;
    // Restarts the timer before the search, so that a search that finds nothing also waits 0.35
    // seconds for the next.
    Reset();
    for (const engine::Collider* collider : Physics::OverlapSphere(
             Controller.Position(), kRepairRadius, core::Layer::RepairItemMask(), Physics::Triggers::Ignore)) {
        const RepairItem* candidate = ItemBehind(*collider);
        RepairItem* item = candidate && MayVisit(Controller, *candidate) ? ItemToward(Controller, *candidate) : nullptr;
        if (!item || item->isReserved) continue;
        Controller.targetRepairItem = item;
        // Reserved before the trigger fires, so that no other bot picks the same task from here
        // on.
        item->isReserved = true;
        Controller.StateMachine->MoveToRepair();
        return true;
    }
    return false;
}

void TryMoveToRepair::Reset() {
    _time = kRepairCheckInterval;
}

bool TryLookAround::TryChangeState() {
    // The countdown is on the left so that it runs on each call, even when the state already
    // allows a look around.
    if (!Controller.IsAlive() || !(CountDown(_time) || _wanderingState.CanLookAround)) return false;
    Controller.StateMachine->LookAround();
    return true;
}

void TryLookAround::Reset() {
    _time = Controller.Settings().startLookAroundDelay.Random();
}

bool TryRunToHunter::TryChangeState() {
    // This timer belongs to the wandering state, so resetting the list of conditions does not
    // touch it. It goes on falling below 0 while the opponent is inactive, and the bot then sets
    // off in the first frame in which the opponent is back.
    if (!Controller.IsAlive() || !CountDown(_wanderingState.TimeToRunToHunter) ||
        !Controller.Opponent->GetObject().IsActive())
        return false;
    _wanderingState.ResetTimeToRunToHunter();
    Controller.StateMachine->RunToHunter();
    return true;
}

bool TryLookBackCheckHunter::TryChangeState() {
    if (!Controller.IsAlive() || !CountDown(_time)) return false;
    Controller.StateMachine->LookBackCheckHunter();
    // Draws a new random wait, so that the looks back do not come at a fixed beat.
    Reset();
    return true;
}

void TryLookBackCheckHunter::Reset() {
    _time = Controller.Settings().lookBackFindHunterDelay.Random();
}

bool TryStartWanderingCheckHunter::TryChangeState() {
    if (!Controller.IsAlive() || !CountDown(_time)) return false;
    if (Controller.Sensor->IsHunterInRadius()) {
        // The hunter is still near, so the bot keeps fleeing and asks again in a second.
        Reset();
        return false;
    }
    Controller.StateMachine->StartWandering();
    return true;
}

void TryStartWanderingCheckHunter::Reset() {
    _time = kHunterCheckInterval;
}

}  // namespace keyhole::characters
