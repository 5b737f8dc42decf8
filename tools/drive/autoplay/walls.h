#pragma once

#include "engine/engine.h"

namespace keyhole::drive {

/// Whether a wall or a prop stands between the two, half a unit above their feet.
bool IsWallBetween(Vec3 first, Vec3 second);

}  // namespace keyhole::drive
