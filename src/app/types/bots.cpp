/*
 * Adds the Enemy, its parts, its states and the bots' helpers to the registry, so that content can
 * name them. Other types of namespace characters are added by AddPlayerTypes and AddEffectsTypes.
 */
#include "app/types.h"

#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/cannon_duel_states.h"
#include "characters/bots/states/hunter_states.h"
#include "characters/bots/states/looking_states.h"
#include "characters/bots/states/pursuit_states.h"
#include "characters/bots/states/repair_states.h"
#include "characters/bots/states/shared_states.h"
#include "characters/bots/states/tutorial_victim_wandering_state.h"
#include "characters/bots/states/victim_states.h"
#include "characters/unwired/bot_helpers.h"
#include "characters/unwired/bot_rig/controller_ai.h"

namespace keyhole::app {

// Add takes the classes as template arguments, so a new type needs its header above and its name
// here. If the name is left out the code still compiles, but content can't name the type. The
// split into several calls only groups the names, as each call adds to the same registry.
void AddBotsTypes(engine::TypeRegistry& types) {
    using namespace characters;
    types.Add<Enemy, EnemyStateMachine, EnemyAppearance, EnemyAttack, HunterSound, Reactions, FieldOfViewSensor,
              NavMeshMovement>();
    types.Add<Footprint, FootprintPlacer, PointsArray>();
    types.Add<IdleEnemyState, FrozenEnemyState, CaughtEnemyState, ActionEnemyState>();
    types.Add<RunEnemyState, WanderingHuntingEnemyState, PursuitEnemyState, LookAroundHunterState>();
    types.Add<TakeDamageEnemyState, RunToPlayerState, VictoryEnemyState>();
    types.Add<WanderingVictimEnemyState, RunFromHunterEnemyState, RunToHunterEnemyState, WaitForHunterEnemyState>();
    types.Add<LookBackCheckHunterState, LookAroundState, MoveToRepairVictimState, RepairVictimState>();
    types.Add<TutorialVictimWanderingState, TutorialLookAroundState>();
    types.Add<VictimsLocator, EnemyAnimator, LevelPointsSelector, ControllerAI, StateMachine, FollowTarget>();
}

}  // namespace keyhole::app
