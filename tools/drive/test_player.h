#pragma once

#include "drive/driver.h"

namespace keyhole::drive {

/// What the test player goes by, besides its own place and the level's floor.
enum class Knows { Everything, WhatItSees };

/// Plays the tutorial and the rounds with two fingers, one on the joystick and one on the look area, and presses no
/// buttons. It reads where things are and asks for paths, but moves the player by no other way.
std::unique_ptr<AutomaticPlayer> MakeTestPlayer(Knows knows = Knows::Everything);

}  // namespace keyhole::drive
