#include "app/types.h"

namespace keyhole::app {

void AddMetaTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
