#pragma once

#include "characters/bots/enemy_state_settings.h"
#include "characters/units/damageable.h"
#include "characters/units/unit.h"

namespace keyhole::core {
class PoolEffect;
}
namespace keyhole::flow {
class Health;
}
namespace keyhole::mechanics {
class RepairItem;
}

namespace keyhole::characters {

class CharacterPoints;
class EnemyAppearance;
class EnemyAttack;
class EnemyStateMachine;
class FieldOfViewSensor;
class FootprintPlacer;
class HunterSound;
class NavMeshMovement;
class PlayerAnimator;
class PlayerName;
class PointsArray;
class RagdollController;
class Reactions;
class UnitSounds;
class VictimsLocator;
struct GameConfigSO;
struct PlayerModeConfigurationSettings;

/// A bot: the hunter or a victim. Its states reach all its parts through it; characters/bots/enemy_parts.h includes
/// their headers.
class Enemy : public Unit, public IDamageable {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Once, after the skin is loaded. From here on the role's graph runs, and waits to be released.
    void Setup(Unit* hunter, const PlayerModeConfigurationSettings& settings, const GameConfigSO& config,
               const std::string& name);
    void UpdateAppearance(engine::Object& skin, VictimSkinName name, Color footprintColor, const engine::Sprite& icon);

    bool IsAlive() const override;
    void TakeDamage(engine::Transform& from, int damage) override;
    /// From a projectile, which does not stagger.
    void TakeDamage(engine::Transform& from, int damage, bool isHead);
    /// The effect goes back to the pool when the bot thaws.
    void Freeze(core::PoolEffect* continuousEffect);
    void Unfreeze();
    void AddKey();

    void TryStartRun();
    void PlaceToClosestPoint(const PointsArray& points);

    const EnemyStateSettings& Settings() const { return *enemyStateSettings; }
    bool CanPursuitPlayer() const { return startPursuitPlayerTime <= 0; }
    float TakeDamageStuggerTime() const;
    float DistanceFromOpponentSqr() const { return engine::SquaredLength(Opponent->Position() - Position()); }

    Asset<EnemyStateSettings> enemyStateSettings;
    Ref<engine::Object> keyEffect;

    Ref<EnemyAppearance> Appearance;
    Ref<PlayerAnimator> Animator;
    Ref<EnemyStateMachine> StateMachine;
    Ref<NavMeshMovement> Movement;
    Ref<EnemyAttack> Attack;
    Ref<RagdollController> Ragdoll;
    Ref<characters::FootprintPlacer> FootprintPlacer;
    Ref<characters::VictimsLocator> VictimsLocator;
    Ref<FieldOfViewSensor> Sensor;
    Ref<CharacterPoints> Points;
    Ref<HunterSound> Sound;
    Ref<characters::UnitSounds> UnitSounds;
    Ref<characters::Reactions> Reactions;
    Ref<flow::Health> Health;
    Ref<PlayerName> Name;

    Ref<engine::Transform> StartMovePoint;  ///< Where the hunter bot returns when it gives up.
    Ref<Unit> Opponent;                     ///< The level's hunter, which may be this bot.
    std::vector<Ref<mechanics::RepairItem>> RepairedItems;
    Ref<mechanics::RepairItem> targetRepairItem;
    float startPursuitPlayerTime = 6;  ///< The seconds of hunting for which the player is still spared.
    bool HasKey = false;
    bool IsFrozen = false;

protected:
    void OnObjectCreated() override;

private:
    /// False when it is past hurting.
    bool Hurt(int damage);
    void Die(engine::Transform& from);

    const GameConfigSO* _config = nullptr;
};

}  // namespace keyhole::characters
