#include "engine/types.h"

namespace keyhole::engine {

void AddWidgetsTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace keyhole::engine
