#include "engine/types.h"

namespace keyhole::engine {

void AddAnimationTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace keyhole::engine
