/*
 * Reads the game's balance and hands part of it on. The flat values are visited first, then copied
 * into the settings objects of the player as a victim, the hunter bot and the victim bots. The
 * settings of the player as a hunter take no part in this: they are held by value and visited in
 * place.
 */
#include "characters/units/game_config.h"

namespace keyhole::characters {

void GameRewardsData::Fields(engine::FieldVisitor& field) {
    field("victoryKeysRewardCount", victoryKeysRewardCount);
    field("killCoinsRewardCount", killCoinsRewardCount);
    field("totalCoinsRewardForTasks", totalCoinsRewardForTasks);
}

void GameConfigSO::Fields(engine::FieldVisitor& field) {
    field("playerHunterSettings", playerHunterSettings);
    field("sensitivity", sensitivity);
    field("PlayerVictim", PlayerVictim);
    field("EnemyVictim", EnemyVictim);
    field("EnemyHunter", EnemyHunter);
    field("PlayerVictimHealth", PlayerVictimHealth);
    field("PlayerVictimSpeed", PlayerVictimSpeed);
    field("PlayerVictimAcceleration", PlayerVictimAcceleration);
    field("EnemyHunterHealth", EnemyHunterHealth);
    field("EnemyHunterDamage", EnemyHunterDamage);
    field("EnemyHunterSpeed", EnemyHunterSpeed);
    field("EnemyHunterWalkingSpeed", EnemyHunterWalkingSpeed);
    field("EnemyHunterAttackSpeed", EnemyHunterAttackSpeed);
    field("EnemyHunterTakeDamageStuggerTime", EnemyHunterTakeDamageStuggerTime);
    field("EnemyVictimHealth", EnemyVictimHealth);
    field("EnemyVictimPlayerHunterSpeed", EnemyVictimPlayerHunterSpeed);
    field("EnemyVictimPlayerVictimSpeed", EnemyVictimPlayerVictimSpeed);
    field("gameRewardsData", gameRewardsData);
    // Has to stay last, since it needs both the references and the numbers visited above. Run
    // earlier, it could copy defaults, such as a health of 1 and a speed of 0.
    FillCharacterSettings();
}

// The flat value replaces whatever the settings object held. Fields without a flat counterpart,
// such as rotationSpeed, role and stateMachine, keep their own, and a reference that is not set is
// skipped.
void GameConfigSO::FillCharacterSettings() {
    if (PlayerVictim) {
        PlayerVictim->health = PlayerVictimHealth;
        PlayerVictim->movementSpeed = PlayerVictimSpeed;
        PlayerVictim->acceleration = PlayerVictimAcceleration;
    }
    if (EnemyHunter) {
        EnemyHunter->health = EnemyHunterHealth;
        EnemyHunter->damage = EnemyHunterDamage;
        EnemyHunter->movementSpeed = EnemyHunterSpeed;
        EnemyHunter->walkingSpeed = EnemyHunterWalkingSpeed;
        EnemyHunter->attackSpeed = EnemyHunterAttackSpeed;
    }
    // A victim bot gets two speeds, one for each role the player can take; its movementSpeed is
    // left alone.
    if (EnemyVictim) {
        EnemyVictim->health = EnemyVictimHealth;
        EnemyVictim->playerHunterMovementSpeed = EnemyVictimPlayerHunterSpeed;
        EnemyVictim->playerVictimMovementSpeed = EnemyVictimPlayerVictimSpeed;
    }
}

}  // namespace keyhole::characters
