#pragma once

// The player with the components that its callers reach through it.

#include "characters/body/player_animator.h"
#include "characters/player/hands.h"
#include "characters/player/movement_control.h"
#include "characters/player/player.h"
#include "characters/player/player_appearance.h"
#include "characters/player/player_attack.h"
#include "characters/player/player_sounds.h"
#include "characters/player/player_state_machine.h"
#include "characters/player/tasks_performer.h"
