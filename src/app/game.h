#pragma once

#include "engine/scene/world.h"

namespace keyhole::app {

/// Begins a run in a fresh world: opens the saved state and loads the boot scene. Throws a ContentError when the
/// content is not there.
void Boot(engine::World& world);

}  // namespace keyhole::app
