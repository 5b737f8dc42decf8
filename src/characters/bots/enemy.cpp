/*
 * Ties a bot's components together and turns outside events, such as damage, freezing and a new
 * skin, into calls on them. OnObjectCreated collects the components, and Setup then gives them the
 * values for the bot's role and picks its state machine, so it has to run before the bot plays.
 * Damage passes through Hurt, which handles sound and health, and then goes on to a stagger or to
 * Die. What the bot does after that is left to the state machine's triggers.
 */
#include "characters/bots/enemy.h"

#include "characters/body/character_points.h"
#include "characters/body/ragdoll_controller.h"
#include "characters/bots/enemy_parts.h"
#include "characters/bots/points_array.h"
#include "characters/bots/states/shared_states.h"
#include "characters/player/player.h"
#include "characters/units/game_config.h"
#include "characters/unwired/bot_helpers.h"
#include "core/pool/pool_effect.h"
#include "flow/round/health.h"

namespace keyhole::characters {

void Enemy::Fields(engine::FieldVisitor& field) {
    Unit::Fields(field);
    field.Required("enemyStateSettings", enemyStateSettings);
    field("keyEffect", keyEffect);
}

void Enemy::OnObjectCreated() {
    Appearance = GetComponent<EnemyAppearance>();
    StateMachine = GetComponent<EnemyStateMachine>();
    StateMachine->Initialize();
    Movement = GetComponent<NavMeshMovement>();
    Movement->Initialize();
    FootprintPlacer = GetComponent<characters::FootprintPlacer>();
    Attack = GetComponent<EnemyAttack>();
    VictimsLocator = GetComponent<characters::VictimsLocator>();
    Points = GetComponent<CharacterPoints>();
    Points->Initialize();
    Health = GetComponent<flow::Health>();
    Sensor = GetComponent<FieldOfViewSensor>();
    Sound = GetComponent<HunterSound>();
    Name = GetComponentInChildren<PlayerName>(true);
    UnitSounds = GetComponentInChildren<characters::UnitSounds>();
    Reactions = GetComponentInChildren<characters::Reactions>();
    Animator = GetComponentInChildren<PlayerAnimator>();
}

void Enemy::Setup(Unit* hunter, const PlayerModeConfigurationSettings& settings, const GameConfigSO& config,
                  const std::string& name) {
    // Only the address is kept, so the configuration has to outlive the bot.
    _config = &config;
    Opponent = hunter;
    role = settings.role;
    const bool hunts = role == UnitRole::Hunter;
    // Depends on who hunts: a Player as hunter gives one speed, and a bot or no hunter at all
    // gives the other, since the cast then yields null.
    const float fleeingSpeed =
        dynamic_cast<Player*>(hunter) ? settings.playerHunterMovementSpeed : settings.playerVictimMovementSpeed;
    Movement->Setup(hunts ? settings.movementSpeed : fleeingSpeed, settings.rotationSpeed, settings.walkingSpeed);
    Health->Setup(settings.health);
    Name->Set(name);
    Ragdoll = GetComponentInChildren<RagdollController>();
    // Starts the bot standing, with the animator in charge and the parts' pose recorded.
    if (Ragdoll) Ragdoll->Initialize(true);
    // Looked up again, so that a body placed under the bot since its creation is the one that gets
    // animated.
    Animator = GetComponentInChildren<PlayerAnimator>();
    if (hunts) {
        Sound->Setup(*Animator);
        // The callback reads UnitSounds when the blow lands and not now, and it holds a bare
        // pointer to this bot.
        Attack->Construct(settings.damage, settings.attackSpeed, *Animator, [this] { UnitSounds->PlayDealDamage(); });
        Appearance->SaveMeshesAndMaterials();
    }
    // Comes last, so that the states find speed, health and animator already set.
    StateMachine->SetController(settings.stateMachine);
}

void Enemy::UpdateAppearance(engine::Object& skin, VictimSkinName name, Color footprintColor,
                             const engine::Sprite& icon) {
    skinIcon = icon;
    skinName = name;
    Appearance->Load(skin);
    // Has to follow the load, so that what is saved belongs to the new skin.
    Appearance->SaveMeshesAndMaterials();
    FootprintPlacer->Load(footprintColor);
}

bool Enemy::IsAlive() const {
    return Health->IsAlive();
}

void Enemy::TakeDamage(engine::Transform& from, int damage) {
    // A bot that is already dead stops here, so its death is not set off a second time.
    if (!Hurt(damage)) return;
    if (!IsAlive()) {
        StateMachine->SetAlive(false);
        Die(from);
    } else if (role == UnitRole::Hunter) {
        // Only a hunter staggers; a victim that survives the hit gets the sound and the loss of
        // health alone.
        StateMachine->TakeDamage();
    }
}

void Enemy::TakeDamage(engine::Transform& from, int damage, bool /*isHead*/) {
    if (Hurt(damage) && !IsAlive()) Die(from);
}

bool Enemy::Hurt(int damage) {
    if (!IsAlive()) return false;
    // The hit sound is chosen by IsFrozen, which this method leaves as it is. The frozen sound
    // ends with the blow, even though the bot may not have thawed.
    UnitSounds->PlayTakeDamage(IsFrozen);
    UnitSounds->PlayFrozenSound(false);
    Health->TakeDamage(damage);
    return true;
}

void Enemy::Die(engine::Transform& from) {
    // The point is handed over before the trigger, so that the caught state has it on entry. Bots
    // without that state simply die.
    if (auto* caught = StateMachine->GetState<CaughtEnemyState>()) caught->fromPoint = &from;
    StateMachine->Die();
}

void Enemy::Freeze(core::PoolEffect* continuousEffect) {
    auto* frozen = StateMachine->GetState<FrozenEnemyState>();
    if (!frozen || !IsAlive()) {
        // Nobody will take the effect over, so it is hidden here rather than left playing on a bot
        // that cannot freeze.
        if (continuousEffect) continuousEffect->Hide();
        return;
    }
    IsFrozen = true;
    UnitSounds->PlayFrozenSound(true);
    // Set before the trigger, so that the state already has its effect when it is entered.
    frozen->SetEffect(continuousEffect);
    StateMachine->Freeze();
}

void Enemy::Unfreeze() {
    IsFrozen = false;
    UnitSounds->PlayFrozenSound(false);
    // Also when it thaws in the frame in which it froze, and so never enters the frozen state.
    if (auto* frozen = StateMachine->GetState<FrozenEnemyState>()) frozen->SetEffect(nullptr);
    StateMachine->Unfreeze();
}

void Enemy::AddKey() {
    HasKey = true;
    Name->ShowKeyIcon();
    keyEffect->SetActive(true);
}

void Enemy::TryStartRun() {
    // A bot that is already moving keeps its stride, where a new random offset could make it jump.
    if (Movement->IsActive()) return;
    Animator->StartRunWithRandomOffset();
    Movement->ActivateAgent();
}

void Enemy::PlaceToClosestPoint(const PointsArray& points) {
    // The agent is warped, since writing the position directly would leave it out of step with the
    // navigation mesh. Without a closest point the bot stays where it is.
    if (const engine::Transform* point = points.GetClosest(Position())) Movement->Agent->Warp(point->Position());
}

float Enemy::TakeDamageStuggerTime() const {
    // Needs Setup to have run, since the configuration is null until then.
    return _config->EnemyHunterTakeDamageStuggerTime;
}

}  // namespace keyhole::characters
