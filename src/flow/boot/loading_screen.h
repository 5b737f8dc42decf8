#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

/// Covers the game while a scene loads or an ad runs.
class LoadingScreen : public engine::Component {};

}  // namespace keyhole::flow
