#include "app/types.h"

namespace keyhole::app {

void AddScreensTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
