/*
 * Passes one registry through each part of the engine; a new part needs its call here.
 */
#include "engine/types.h"

namespace keyhole::engine {

void AddEngineTypes(TypeRegistry& types) {
    AddPhysicsTypes(types);
    AddNavigationTypes(types);
    AddAnimationTypes(types);
    AddRenderTypes(types);
    AddLevelTypes(types);
    AddWidgetsTypes(types);
    AddAudioTypes(types);
}

}  // namespace keyhole::engine
