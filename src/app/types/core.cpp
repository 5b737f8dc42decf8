#include "app/types.h"

namespace keyhole::app {

void AddCoreTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
