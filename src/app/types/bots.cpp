#include "app/types.h"

#include "characters/bots/enemy_parts.h"
#include "characters/bots/points_array.h"

namespace keyhole::app {

void AddBotsTypes(engine::TypeRegistry& types) {
    using namespace characters;
    types.Add<PointsArray>();
}

}  // namespace keyhole::app
