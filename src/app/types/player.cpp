/*
 * Adds the player's parts, states and presentation to the registry, along with types of the body
 * such as Painter and CharacterPoints. Listing a component here is what lets content name it and
 * fill its Fields: CharacterPoints, for instance, gets its points that way. The bots' types are
 * added by AddBotsTypes.
 */
#include "app/types.h"
#include "characters/body/character_points.h"
#include "characters/body/painter.h"
#include "characters/body/player_name.h"
#include "characters/body/ragdoll_controller.h"
#include "characters/body/unit_sounds.h"
#include "characters/player/camera_kill_animation.h"
#include "characters/player/hunter_level_progression.h"
#include "characters/player/player_parts.h"
#include "characters/player/player_presentation.h"
#include "characters/player/player_states.h"
#include "characters/player/scanner.h"
#include "characters/player/tongue.h"
#include "characters/units/players_configurator.h"
#include "characters/unwired/animation_controller.h"
#include "characters/unwired/body_references.h"
#include "characters/unwired/cannon_player.h"
#include "characters/unwired/joystick_movement_control.h"

namespace keyhole::app {

void AddPlayerTypes(engine::TypeRegistry& types) {
    using namespace characters;
    types.Add<CharacterPoints, Painter, PlayerAnimator, PlayerName, RagdollController, UnitSounds>();
    types.Add<Player, PlayerAppearance, PlayerAttack, PlayerSounds, PlayerStateMachine, MovementControl, TasksPerformer,
              HunterLevelProgression, CameraKillAnimation, Hands, Scanner, Tongue, WaterTrigger>();
    // A new player state goes here, with its header among the includes above; PlayerStateMachine
    // itself is in the call before.
    types.Add<DeactivatedPlayerState, IdlePlayerState, RunPlayerState, DeathPlayerState>();
    types.Add<HunterPresentation, PlayerPresentation, PlayersConfigurator>();
    types.Add<AnimationController, AttackHand, CannonPlayer, EffectsController, JoystickMovementControl, Parts>();
}

}  // namespace keyhole::app
