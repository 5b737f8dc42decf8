#pragma once

#include "characters/units/unit_role.h"
#include "engine/engine.h"

namespace keyhole::characters {
struct HunterData;
}

namespace keyhole::mechanics {
class RepairItem;
class RepairItemsHolder;
}  // namespace keyhole::mechanics

namespace keyhole::flow {

class ExitRoom;
class PlayersHolder;
class SpawnPoints;

/// The root of a level scene, through which the game finds everything in it.
class GameplayLevelInfo : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    flow::SpawnPoints& SpawnPoints(characters::UnitRole role) const {
        return role == characters::UnitRole::Hunter ? *hunterSpawnPoints : *victimSpawnPoints;
    }

    Asset<characters::HunterData> hunter;
    Ref<flow::SpawnPoints> hunterSpawnPoints;  ///< For a player who seeks.
    Ref<flow::SpawnPoints> victimSpawnPoints;  ///< For a player who hides.
    Ref<PlayersHolder> playersHolder;
    Ref<mechanics::RepairItemsHolder> repairItemsHolder;
    Ref<mechanics::RepairItem> door;
    Ref<ExitRoom> exitRoom;
};

}  // namespace keyhole::flow
