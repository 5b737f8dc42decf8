#include "engine/types.h"

namespace keyhole::engine {

void AddLevelTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace keyhole::engine
