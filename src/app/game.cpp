#include "app/game.h"

#include "engine/platform/preferences.h"

namespace keyhole::app {

void Boot(engine::World& world) {
    world.Use<engine::Preferences>();
    world.GetScenes().LoadNow("LoadGame");
}

}  // namespace keyhole::app
