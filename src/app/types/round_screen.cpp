#include "app/types.h"

namespace keyhole::app {

void AddRoundScreenTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace keyhole::app
