/*
 * Fills the references of a level's root by name. SpawnPoints() dereferences the one that matches
 * the role without a test, so a level needs spawn points for each role played in it.
 */
#include "flow/levels/gameplay_level_info.h"

#include "characters/units/hunter_data.h"
#include "flow/round/exit_room.h"
#include "flow/round/players_holder.h"
#include "flow/round/spawn_points.h"
#include "mechanics/repair/repair_items_holder.h"

namespace keyhole::flow {

void GameplayLevelInfo::Fields(engine::FieldVisitor& field) {
    field("hunter", hunter);
    field("hunterSpawnPoints", hunterSpawnPoints);
    field("victimSpawnPoints", victimSpawnPoints);
    field("playersHolder", playersHolder);
    field("repairItemsHolder", repairItemsHolder);
    field("door", door);
    field("exitRoom", exitRoom);
}

}  // namespace keyhole::flow
