#pragma once

#include "characters/body/player_animator.h"
#include "characters/body/player_name.h"
#include "characters/body/unit_sounds.h"
#include "characters/bots/enemy.h"
#include "characters/bots/enemy_appearance.h"
#include "characters/bots/enemy_attack.h"
#include "characters/bots/enemy_state_machine.h"
#include "characters/bots/field_of_view_sensor.h"
#include "characters/bots/footprints.h"
#include "characters/bots/hunter_sound.h"
#include "characters/bots/nav_mesh_movement.h"
#include "characters/bots/reactions.h"
