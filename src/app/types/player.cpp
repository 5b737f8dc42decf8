#include "app/types.h"

namespace keyhole::app {

void AddPlayerTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
