#pragma once

#include "app/types.h"
#include "engine/platform/preferences.h"
#include "flow/levels/levels_settings.h"
#include "support/test_world.h"

namespace keyhole::flow {

/// A world whose catalogue has chapters of 2, 3 and 1 levels; the last is looped.
class CatalogueWorld : public testing::Test, protected test::TestWorld {
protected:
    CatalogueWorld() : TestWorld(app::GameTypes()), catalogue(LoadCatalogue()) {
        world.Services().Instance(&catalogue);
    }

    /// A service as the game would start it now, from what is saved.
    template <class T>
    T Started() {
        T service;
        world.Services().Inject(service);
        service.Initialize();
        return service;
    }

    LevelsSettings& catalogue;
    engine::Preferences& store = world.Use<engine::Preferences>();

private:
    LevelsSettings& LoadCatalogue() {
        world.GetContent().Put("settings/small-catalogue.yaml", R"(
sets:
  - {title: One, levels: [{sceneName: a1}, {sceneName: a2}]}
  - {title: Two, keyToUnlockCount: 5, levels: [{sceneName: b1}, {sceneName: b2}, {sceneName: b3}]}
  - {title: Three, isLooped: true, levels: [{sceneName: c1}]}
)");
        return world.GetContent().Load<LevelsSettings>("settings/small-catalogue");
    }
};

}  // namespace keyhole::flow
