/*
 * Binds the characters' tuning to the names it has in the data. The strings are the keys, so one
 * that changes here has to change in the data too.
 */
#include "characters/units/character_settings.h"

#include "engine/animation/animator_graph.h"

namespace keyhole::characters {

// GameConfigSO copies its flat values over several of these, health among them, in the settings
// objects it refers to.
void PlayerModeConfigurationSettings::Fields(engine::FieldVisitor& field) {
    field("movementSpeed", movementSpeed);
    field("walkingSpeed", walkingSpeed);
    field("playerHunterMovementSpeed", playerHunterMovementSpeed);
    field("playerVictimMovementSpeed", playerVictimMovementSpeed);
    field("acceleration", acceleration);
    field("rotationSpeed", rotationSpeed);
    field("damage", damage);
    field("health", health);
    field("attackSpeed", attackSpeed);
    field("stateMachine", stateMachine);
    field("role", role);
}

void PlayerHunterSettings::Fields(engine::FieldVisitor& field) {
    field("health", health);
    field("attackSpeed", attackSpeed);
    field("damage", damage);
    field("speedRange", speedRange);
    field("accelerationRange", accelerationRange);
    field("stateMachine", stateMachine);
}

}  // namespace keyhole::characters
