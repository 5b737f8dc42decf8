/*
 * Starts a world's run, with Preferences put in place before the LoadGame scene loads, so that the
 * scene can use it.
 */
#include "app/game.h"

#include "engine/platform/memory.h"
#include "engine/platform/preferences.h"

namespace keyhole::app {

void Boot(engine::World& world) {
    engine::ReturnLargeBlocks();
    world.Use<engine::Preferences>();
    world.GetScenes().LoadNow("LoadGame");
}

}  // namespace keyhole::app
