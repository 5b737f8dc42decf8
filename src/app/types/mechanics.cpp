#include "app/types.h"

namespace keyhole::app {

void AddMechanicsTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
