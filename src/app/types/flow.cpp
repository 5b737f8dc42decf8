#include "app/types.h"

namespace keyhole::app {

void AddFlowTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
