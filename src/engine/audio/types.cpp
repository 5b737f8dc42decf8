#include "engine/types.h"

namespace keyhole::engine {

void AddAudioTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace keyhole::engine
