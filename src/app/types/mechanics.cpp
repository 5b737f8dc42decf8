/*
 * Adds pickups and power-ups to the registry; the repair items and the effects of the same
 * namespace are added by AddRepairTypes and AddEffectsTypes.
 */
#include "app/types.h"
#include "mechanics/pickups/consumable.h"
#include "mechanics/power_ups/power_up_kinds.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "mechanics/unwired/freezing_handler.h"

namespace keyhole::app {

void AddMechanicsTypes(engine::TypeRegistry& types) {
    using namespace mechanics;
    types.Add<KeyItem, MoneyItem>();
    types.Add<AstralStepPowerUp, FreezingPowerUp, InvisibilityPowerUp, RangeAttackPowerUp, SpeedPowerUp, XRayPowerUp>();
    types.Add<FreezingHandler, PowerUpPoint, PowerUpsHolder>();
}

}  // namespace keyhole::app
