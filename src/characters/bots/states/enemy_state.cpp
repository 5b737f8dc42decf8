/*
 * Gives bot states their link to the bot, their conditions for leaving, and the choice of a
 * direction to roam in. Initialize prepares a state before use; roaming states then ask
 * IsTimeToChangeDirection and, when it agrees, pass FindWay's answer to the movement.
 */
#include "characters/bots/states/enemy_state.h"

#include "characters/bots/enemy_parts.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::characters {

void EnemyState::Initialize(core::AnimStateMachine& machine) {
    AnimStateMachineState::Initialize(machine);
    Controller = machine.GetComponent<Enemy>();
    // Emptied first, so that initializing again does not add the conditions twice. Controller must
    // already be set, because AddConditions overrides dereference it.
    ChangeStateConditions = {};
    AddConditions();
}

void EnemyState::ReserveTask(bool reserved) const {
    if (Controller->targetRepairItem) Controller->targetRepairItem->isReserved = reserved;
}

bool RoamingEnemyState::IsTimeToChangeDirection() {
    // CountDown stands first so that the time runs on in each call, whether or not the bot has
    // arrived.
    if (!CountDown(_changeDirectionTime) && !Controller->Movement->IsArrived()) return false;
    _changeDirectionTime = Controller->Settings().wanderingChangeDirectionTime.Random();
    return true;
}

Vec3 RoamingEnemyState::FindWay(Vec3 forward) const {
    const SensorResult ahead = Controller->Sensor->Cast(forward);
    // The way back is taken as it comes, even if it is blocked too.
    return (ahead.CanLookAround ? Controller->Sensor->Cast(-forward) : ahead).TargetPosition;
}

}  // namespace keyhole::characters
