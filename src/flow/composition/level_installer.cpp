#include "flow/composition/level_installer.h"

#include "flow/levels/levels_manager.h"
#include "flow/levels/scenes_loader.h"
#include "flow/round/game_result_tracker.h"

namespace keyhole::flow {

void LevelInstaller::Fields(engine::FieldVisitor& field) {
    field.Required("levelsManager", levelsManager);
    field.Required("gameResultTracker", gameResultTracker);
}

void LevelInstaller::InstallBindings(engine::Container& container) {
    container.Single<ScenesLoader>();
    container.FromInstance(levelsManager.Get());
    container.FromInstance(gameResultTracker.Get());
}

}  // namespace keyhole::flow
