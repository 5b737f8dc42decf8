#include "app/types.h"

namespace keyhole::app {

void AddEffectsTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
