#pragma once

#include "engine/engine.h"
#include "engine/platform/haptics.h"

namespace keyhole::core {

using engine::HapticType;

/// Carries requests for a pulse from those who do not hold the VibrationsController.
struct VibrationsEventChannel {
    Event<HapticType> Vibrate;
};

}  // namespace keyhole::core
