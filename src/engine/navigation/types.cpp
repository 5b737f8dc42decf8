#include "engine/types.h"

namespace keyhole::engine {

void AddNavigationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace keyhole::engine
