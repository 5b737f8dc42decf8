#include "engine/types.h"

namespace keyhole::engine {

void AddPhysicsTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace keyhole::engine
