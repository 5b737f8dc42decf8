/*
 * Builds the registry of types once, on the first call, and hands the same one to each later
 * caller. The engine's types go in first, then the game's, group by group.
 */
#include "app/types.h"

#include "engine/types.h"

namespace keyhole::app {

const engine::TypeRegistry& GameTypes() {
    static const engine::TypeRegistry all = [] {
        engine::TypeRegistry types;
        engine::AddEngineTypes(types);
        AddCoreTypes(types);
        AddFlowTypes(types);
        AddPlayerTypes(types);
        AddBotsTypes(types);
        AddRepairTypes(types);
        AddMechanicsTypes(types);
        AddEffectsTypes(types);
        AddMetaTypes(types);
        AddKitTypes(types);
        AddScreensTypes(types);
        AddRoundScreenTypes(types);
        return types;
    }();
    return all;
}

}  // namespace keyhole::app
