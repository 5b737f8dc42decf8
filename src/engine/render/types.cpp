#include "engine/types.h"

namespace keyhole::engine {

void AddRenderTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace keyhole::engine
