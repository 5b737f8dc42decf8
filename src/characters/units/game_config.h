#pragma once

#include "characters/units/character_settings.h"

namespace keyhole::characters {

struct GameRewardsData {
    void Fields(engine::FieldVisitor& field);

    int victoryKeysRewardCount = 0;
    int killCoinsRewardCount = 0;      ///< For each victim that the player catches.
    int totalCoinsRewardForTasks = 0;  ///< For all of a round's tasks, shared equally among them.
};

/// The game's balance in one place: settings/game.
struct GameConfigSO {
    /// Also copies the flat values into the three characters' settings.
    void Fields(engine::FieldVisitor& field);

    PlayerHunterSettings playerHunterSettings;
    core::Vector2Range sensitivity;  ///< For looking, at the lowest and the highest setting.
    Asset<PlayerModeConfigurationSettings> PlayerVictim;
    Asset<PlayerModeConfigurationSettings> EnemyVictim;
    Asset<PlayerModeConfigurationSettings> EnemyHunter;

    int PlayerVictimHealth = 1;
    float PlayerVictimSpeed = 0;
    float PlayerVictimAcceleration = 0;

    int EnemyHunterHealth = 1;
    int EnemyHunterDamage = 1;
    float EnemyHunterSpeed = 0;
    float EnemyHunterWalkingSpeed = 0;
    float EnemyHunterAttackSpeed = 0;
    float EnemyHunterTakeDamageStuggerTime = 0;

    int EnemyVictimHealth = 1;
    float EnemyVictimPlayerHunterSpeed = 0;
    float EnemyVictimPlayerVictimSpeed = 0;

    GameRewardsData gameRewardsData;

private:
    void FillCharacterSettings();
};

}  // namespace keyhole::characters
