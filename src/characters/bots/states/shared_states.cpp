/*
 * Holds the states in which a bot does not move by itself: idle, frozen and caught. Each switches
 * the navigation agent off on entry, and none switches it on again, so that is left to whatever
 * moves the bot next. Freezing is undone on exit, while being caught has no exit step here.
 */
#include "characters/bots/states/shared_states.h"

#include "characters/body/ragdoll_controller.h"
#include "characters/bots/enemy_parts.h"
#include "core/finders/component_picker.h"
#include "engine/physics/physics.h"
#include "engine/render/highlights.h"

namespace keyhole::characters {

namespace {

constexpr float kPushHeight = 0.6f;
constexpr float kPushReach = 3;

}  // namespace

void IdleEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->Animator->StopMove();
    Controller->Animator->PlayRandomIdle();
    // A bot standing idle counts as alive again, whatever state came before.
    Controller->isAlive = true;
    Controller->Movement->DeactivateAgent();
}

void FrozenEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Controller->Movement->DeactivateAgent();
    Controller->Animator->Disable();
    Controller->Appearance->Freeze();
}

void FrozenEnemyState::OnStateExit() {
    SetEffect(nullptr);
    Controller->Appearance->Unfreeze();
    Controller->Animator->Enable();
}

void FrozenEnemyState::SetEffect(core::PoolEffect* effect) {
    // Handing in the effect that is already held keeps it showing; a different one, or null, hides
    // the old one first.
    if (freezeEffect && freezeEffect != effect) freezeEffect->Hide();
    freezeEffect = effect;
}

void CaughtEnemyState::Fields(engine::FieldVisitor& field) {
    EnemyState::Fields(field);
    field("power", power);
}

void CaughtEnemyState::OnStateEnter() {
    EnemyState::OnStateEnter();
    Enemy& bot = *Controller;
    if (bot.HasKey) {
        bot.Name->HideKeyIcon();
        bot.keyEffect->SetActive(false);
    }
    Ref(bot.GetComponent<engine::CapsuleCollider>())->SetEnabled(false);
    if (bot.FootprintPlacer) bot.FootprintPlacer->Clear();
    bot.Name->Hide();
    // Runs within the entry, so fromPoint and power must be set before this state becomes the
    // current one.
    if (bot.Ragdoll) Topple();
    bot.isAlive = false;
    bot.Movement->DeactivateAgent();
    if (auto* outline = bot.GetComponent<engine::Outline>()) outline->SetEnabled(false);
    // Comes after isAlive is cleared, so that whoever hears of the death finds the bot already
    // dead.
    bot.CallDied();
    bot.UnitSounds->PlayBodyFallSound();
}

void CaughtEnemyState::Topple() {
    const Vec3 from = fromPoint ? fromPoint->Position() : Controller->Position();
    // Aims at a point 0.6 above the bot's flattened position, which gives the push some lift. From
    // (0, 0, 0) to a bot at (2, 0, 0) the direction is about (0.96, 0.29, 0), and a power of 5
    // makes it (4.79, 1.44, 0). Without a fromPoint, a bot at height 0 is pushed straight up.
    const Vec3 direction = engine::Normalized(engine::Flat(Controller->Position()) + engine::kUp * kPushHeight - from);
    const auto hit = engine::Physics::Raycast({from, direction}, kPushReach, engine::LayerMask::Named("Ragdoll"),
                                              engine::TriggerInteraction::Ignore);
    engine::Rigidbody* part = hit ? hit->collider->AttachedRigidbody() : nullptr;
    // The ray may meet the catcher, or someone who lies between them.
    if (part && part->GetTransform().IsChildOf(Controller->GetTransform())) {
        Controller->Ragdoll->Push(*part, direction * power);
    } else {
        Controller->Ragdoll->PushChest(direction * power);
    }
}

}  // namespace keyhole::characters
