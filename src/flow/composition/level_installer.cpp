#include "flow/composition/level_installer.h"

#include "flow/levels/levels_manager.h"
#include "flow/levels/scenes_loader.h"
#include "flow/round/game_result_tracker.h"
#include "mechanics/unwired/level_colors.h"
#include "ui/unwired/kit/locations_progress_bar.h"

namespace keyhole::flow {

void LevelInstaller::Fields(engine::FieldVisitor& field) {
    field.Required("levelsManager", levelsManager);
    field.Required("locationsProgressLoader", locationsProgressLoader);
    field.Required("gameResultTracker", gameResultTracker);
}

void LevelInstaller::InstallBindings(engine::Container& container) {
    container.Single<ScenesLoader>();
    container.FromInstance(levelsManager.Get());
    container.FromInstance(locationsProgressLoader.Get());
    // Made here, as the container would make a plain service; it has no colours until a designer gives it some.
    container.FromInstance(&GetObject().AddComponent<mechanics::ColorsController>());
    container.FromInstance(gameResultTracker.Get());
}

}  // namespace keyhole::flow
