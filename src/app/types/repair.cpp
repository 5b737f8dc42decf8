/*
 * Adds the repair items, with their doors, configuration and holder, to the registry. The kinds
 * are spread over headers by place, such as house, mall and funfair, plus a general one, but they
 * are all listed in this one function. A kind that a level's content names has to be in one of
 * these calls.
 */
#include "app/types.h"
#include "mechanics/repair/doors.h"
#include "mechanics/repair/finish_cue.h"
#include "mechanics/repair/kinds/aqua_items.h"
#include "mechanics/repair/kinds/archive_items.h"
#include "mechanics/repair/kinds/funfair_items.h"
#include "mechanics/repair/kinds/general_items.h"
#include "mechanics/repair/kinds/house_items.h"
#include "mechanics/repair/kinds/mall_items.h"
#include "mechanics/repair/repair_item_config.h"
#include "mechanics/repair/repair_items_holder.h"

namespace keyhole::app {

void AddRepairTypes(engine::TypeRegistry& types) {
    using namespace mechanics;
    // RepairItem itself is registered too, beside the kinds that follow.
    types.Add<FinishCue, RepairItem, RepairItemConfig, RepairItemsHolder>();
    types.Add<CloseDoorTrigger, DoorRepairItem, TrainDoorItem>();
    types.Add<BoxRepairItem, CameraRepairItem, ComputerRepairItem, ElectricityRepairItem, PaintRepairItem,
              TentacleRepairItem>();
    types.Add<AnimatedRepairItem, PickupRepairItem>();
    types.Add<AltarRepairItem, BottlesRepairItem, CashRegisterRepairItem, DoorEyesRepairItem, FolderRepairItem,
              LanternRepairItem, LightJarRepairItem, ToyRepairItem, WebRepairItem>();
    // The split into calls only keeps names together; they all fill the same registry.
    types.Add<ArchiveTentaclesRepairItem, ArmShelvesRepairItem, LevelRepairItem>();
    types.Add<ButtonsRepairItem, DirtyPipeRepairItem, DuckRepairItem, HiddenStashRepairItem, PipeValveRepairItem,
              PortalTentacleRepairItem, SavingTorusRepairItem, SlimePipeRepairItem, TentacleClosetRepairItem>();
    types.Add<ActivableRepairItem, PhysicsBallRepairItem, ThrowingArcadeItem>();
}

}  // namespace keyhole::app
