#pragma once

#include "engine/engine.h"

namespace keyhole::mechanics {
class Portal;
class PowerUp;
class RepairItem;
}  // namespace keyhole::mechanics

namespace keyhole::core {

/// What happens in a round, for whoever cares. There is one for the whole game.
struct GameplayEvents {
    Event<mechanics::RepairItem*> RepairItemSelected;
    Event<mechanics::RepairItem*> RepairFinished;
    Event<> RepairStarted;
    Event<float> RepairProgress;  ///< 0..1, rising and falling.
    Event<> RepairInterrupted;
    Event<> LevelPassed;
    Event<mechanics::Portal*> PortalEnter;
    Event<> HiddenRoomEntered;
    Event<> KeyDropped;
    Event<mechanics::PowerUp*> PowerUpUsed;
    Event<mechanics::PowerUp*> PowerUpTick;
    Event<mechanics::PowerUp*> PowerUpDeactivated;
};

}  // namespace keyhole::core
