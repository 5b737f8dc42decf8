#pragma once

#include "characters/units/unit_role.h"
#include "core/values/ranges.h"
#include "engine/engine.h"

namespace keyhole::engine {
struct AnimatorGraph;
}

namespace keyhole::characters {

/// The tuning of one kind of character: the player as a victim, a victim bot or the hunter bot.
struct PlayerModeConfigurationSettings {
    void Fields(engine::FieldVisitor& field);

    float movementSpeed = 0;  ///< The player's base speed; the hunter bot's running speed.
    float walkingSpeed = 0;
    float playerHunterMovementSpeed = 0;  ///< A victim bot's speed when the player hunts it.
    float playerVictimMovementSpeed = 0;  ///< A victim bot's speed when the hunter bot does.
    float acceleration = 0;               ///< The player's extra speed at the stick's edge.
    float rotationSpeed = 0;              ///< Degrees a second, for bots.
    int damage = 0;
    int health = 1;
    float attackSpeed = 0;  ///< Seconds between attacks.
    Asset<engine::AnimatorGraph> stateMachine;
    UnitRole role = UnitRole::Victim;
};

/// The player as the hunter. Each range runs from the start of a round to the top level, which catches raise.
struct PlayerHunterSettings {
    void Fields(engine::FieldVisitor& field);

    int health = 1;
    float attackSpeed = 0;  ///< Seconds between catches.
    core::IntRange damage;
    core::FloatRange speedRange;
    core::FloatRange accelerationRange;
    Asset<engine::AnimatorGraph> stateMachine;
};

}  // namespace keyhole::characters
