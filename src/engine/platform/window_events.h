#pragma once

#include <SDL.h>

#include "engine/math/math.h"

namespace keyhole::engine {

class World;

/// Turns one of the window's events into input, a pause or a request to quit. For this folder's sources alone.
/// `points` is the window's size in the units of mouse events, which differ from pixels on a dense screen.
void HandleWindowEvent(const SDL_Event& event, Vec2 points, World& world);

}  // namespace keyhole::engine
