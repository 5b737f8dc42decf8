/*
 * Enters the Level type in the registry it is handed.
 */
#include "engine/types.h"

#include "engine/level/level.h"

namespace keyhole::engine {

void AddLevelTypes(TypeRegistry& types) {
    types.Add<Level>();
}

}  // namespace keyhole::engine
