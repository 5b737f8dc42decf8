#include "app/types.h"

namespace keyhole::app {

void AddBotsTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
