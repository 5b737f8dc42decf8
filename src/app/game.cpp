#include "app/game.h"

#include "engine/platform/memory.h"
#include "engine/platform/preferences.h"

namespace keyhole::app {

void Boot(engine::World& world) {
    engine::ReturnLargeBlocks();
    world.GetScenes().Unloaded.Add(&world.GetScenes().Permanent(), [](const std::string& /*name*/) { engine::ReturnFreeMemory(); });
    world.Use<engine::Preferences>();
    world.GetScenes().LoadNow("LoadGame");
}

}  // namespace keyhole::app
