#include "app/types.h"

namespace keyhole::app {

void AddRepairTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
