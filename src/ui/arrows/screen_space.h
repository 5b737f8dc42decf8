#pragma once

#include "core/values/ranges.h"

namespace keyhole::ui {

/// Whether the point's x and y are on the screen, edges included.
bool IsOnScreen(Vec3 position);
/// Holds a screen point inside margins that are fractions of the screen: `min` left and bottom, `max` right and top.
/// True when it had to move.
bool ClampToMargins(const core::Vector2Range& margins, Vec3 position, Vec3& result);
/// In whole pixels.
Vec3 ScreenCenter();
/// The main camera's screen point of a point in the world.
Vec3 ToScreen(Vec3 worldPoint);
/// The turn in the screen's plane that points a widget's up axis along the direction.
Quat UpAlong(Vec3 direction);

}  // namespace keyhole::ui
