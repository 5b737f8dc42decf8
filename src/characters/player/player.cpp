/*
 * Wires the player's components together once, then fits them out for each round as a victim or as
 * a hunter. Both setups take the new hands first, because the task performer or the attack is
 * built on the animator found in them. In a hunter round a strike calls back into LevelUp, which
 * feeds new damage and speed to the attack and the movement. Damage to the player goes through the
 * health to the screen effects and, once it is fatal, to the state machine.
 */
#include "characters/body/painter.h"
#include "characters/body/unit_sounds.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/hunter_level_progression.h"
#include "characters/player/player_parts.h"
#include "characters/player/scanner.h"
#include "core/constants/layer.h"
#include "core/extensions/component_extension.h"
#include "core/extensions/transform_extension.h"
#include "core/input/input_handler.h"
#include "engine/physics/physics.h"
#include "flow/round/health.h"
#include "ui/arrows/closest_enemy_indicator.h"

namespace keyhole::characters {

namespace {

constexpr float kInvisibleOpacity = 0.2f;
// The ray starts at a world height of 0.25 and ends at -2.75, so only a floor between these
// heights is found, whatever the player's own height.
constexpr float kGroundRayHeight = 0.25f;
constexpr float kGroundRayLength = 3;

}  // namespace

void Player::Fields(engine::FieldVisitor& field) {
    Unit::Fields(field);
    field("indicator", indicator);
    field("postProcessing", postProcessing);
    field("Input", Input);
}

void Player::Inject(engine::Injector& inject) {
    inject(VibrationsEvents);
}

void Player::OnObjectCreated() {
    Unit::OnObjectCreated();
    Appearance = GetComponent<PlayerAppearance>();
    StateMachine = core::ComponentExtension::GetComponentAndInitialize<PlayerStateMachine>(*this);
    Movement = core::ComponentExtension::GetComponentAndInitialize<MovementControl>(*this);
    Attack = GetComponentInChildren<PlayerAttack>(true);
    Painter = GetComponent<characters::Painter>();
    Health = GetComponent<flow::Health>();
    TasksPerformer = GetComponent<characters::TasksPerformer>();
    Sounds = GetComponent<PlayerSounds>();
    UnitSounds = GetComponentInChildren<characters::UnitSounds>(true);
    HunterLevelProgression = GetComponent<characters::HunterLevelProgression>();
}

// Loading a different set destroys the old hands and their animator with them, so the animator is
// looked up again for each set. The key is dropped here too, so that none carries over into the
// next round.
void Player::TakeHands(Hands& hands) {
    Appearance->Load(hands);
    Painter->Cover(hands.GetObject());
    Animator = hands.GetComponentInChildren<PlayerAnimator>(true);
    HasKey = false;
}

void Player::Setup(const PlayerModeConfigurationSettings& settings, Hands& victimHands, VictimSkinName skin,
                   engine::Sprite icon) {
    skinIcon = icon;
    role = settings.role;
    skinName = skin;
    TakeHands(victimHands);
    StateMachine->SetController(settings.stateMachine);
    Health->Setup(settings.health);
    // The attack component outlives a hunter round, so it is switched off for a victim; it then
    // takes in no targets and starts no attack of its own.
    Attack->Deactivate();
    Movement->UpdateSpeed(settings.movementSpeed, settings.acceleration);
    TasksPerformer->Construct(*Animator, *victimHands.scanner);
    Sounds->Setup(role);
}

void Player::SetupHunter(const PlayerHunterSettings& settings, Hands& hands, int victimsCount) {
    // Kept as a member because LevelUp reads the ranges long after this call.
    _hunterSettings = settings;
    role = UnitRole::Hunter;
    TakeHands(hands);
    StateMachine->SetController(settings.stateMachine);
    // Constructing the attack leaves its active state as it was; Activate is a separate step.
    Attack->Construct(
        settings.damage.min, settings.attackSpeed, *Animator, *Movement, hands,
        [this] { UnitSounds->PlayDealDamage(); }, [this] { LevelUp(); });
    HunterLevelProgression->Construct(victimsCount);
    Health->Setup(settings.health);
    Movement->UpdateSpeed(settings.speedRange.min, settings.accelerationRange.min);
    Sounds->Setup(role);
}

void Player::LevelUp() {
    // The level goes up before the ratio is read, so that the new damage and speed already count
    // this catch. The outside callback comes last and finds them in place.
    HunterLevelProgression->LevelUp();
    const float ratio = HunterLevelProgression->Ratio();
    Attack->UpdateDamage(_hunterSettings.damage.Get(ratio));
    Movement->UpdateSpeed(_hunterSettings.speedRange.Get(ratio), _hunterSettings.accelerationRange.Get(ratio));
    Appearance->ShowGlow();
    if (_levelUpCallback) _levelUpCallback();
}

void Player::TakeDamage(engine::Transform& /*from*/, int damage) {
    // The health comes first, since both the screen effect and the check for death read what the
    // hit has left.
    Health->TakeDamage(damage, 1);
    UnitSounds->PlayTakeDamage(false);
    postProcessing->UpdateHealth(Health->HealthRatio());
    if (!Health->IsAlive()) StateMachine->Die();
}

void Player::SetInvisible(bool value) {
    Unit::SetInvisible(value);
    Painter->SetOpacity(value ? kInvisibleOpacity : 1);
    if (value) {
        postProcessing->TurnOnInvisibility();
    } else {
        postProcessing->TurnOffInvisibility();
    }
}

void Player::SelectedByHunter() {
    postProcessing->SelectedByHunter();
}
void Player::DeselectedByHunter() {
    postProcessing->DeselectedByHunter();
}
void Player::SetSensitivity(float value) {
    // Looks the component up rather than using Movement, so it also works before OnObjectCreated
    // has filled that field.
    GetComponent<MovementControl>()->SetSensitivity(value);
}

void Player::PlaceOnGroundNextFrame() {
    if (GetObject().IsActive()) StartRoutine(PlaceOnGround());
}

Routine Player::PlaceOnGround() {
    // The controller first leaves what it overlaps, and the wait for the fixed step comes before
    // the position is read, so the ray goes down from where the player ended up.
    Movement->MoveSmallStep();
    co_await NextFixedStep();
    const engine::Ray down{{Position().x, kGroundRayHeight, Position().z}, -engine::kUp};
    if (const auto hit = engine::Physics::Raycast(down, kGroundRayLength, core::Layer::DefaultMask(),
                                                  engine::TriggerInteraction::Ignore)) {
        // Only the height changes: a floor at 0.1 gives a y of 0.1. Without a hit the player keeps
        // its height.
        core::TransformExtension::SetY(GetTransform(), hit->point.y);
    }
}

}  // namespace keyhole::characters
