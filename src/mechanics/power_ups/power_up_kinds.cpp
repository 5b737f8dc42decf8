/*
 * Gives each kind of power-up its effect as an Apply and Revert pair, called by the base class at
 * the pick and at the end. The helpers at the top find whom an effect concerns, by role and by
 * whether the unit is a Player or an Enemy. Some kinds keep state between the two calls: the ghost
 * and the walls' colours, or the snow effects. The others work out their targets again when they
 * revert.
 */
#include "mechanics/power_ups/power_up_kinds.h"

#include "characters/bots/enemy.h"
#include "characters/bots/nav_mesh_movement.h"
#include "characters/player/movement_control.h"
#include "characters/player/player.h"
#include "characters/player/player_attack.h"
#include "core/audio/audio_controller.h"
#include "core/constants/layer.h"
#include "core/pool/pool_effect.h"
#include "core/pool/pool_manager.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/highlights.h"
#include "engine/render/material.h"
#include "flow/round/players_holder.h"

namespace keyhole::mechanics {

using characters::Enemy, characters::Player, characters::Unit, characters::UnitRole;

namespace {

// About 0.39, so the walls stay faintly visible.
constexpr float kGhostWallAlpha = 100.0f / 255;

// Players and bots keep their speed in different places; a unit that is neither is left alone.
void ScaleSpeed(Unit& unit, float factor) {
    if (auto* player = dynamic_cast<Player*>(&unit)) player->Movement->moveSpeed *= factor;
    if (auto* enemy = dynamic_cast<Enemy*>(&unit)) enemy->Movement->ModifySpeed(factor);
}

/// None once the level is gone.
std::vector<Unit*> LivingUnits() {
    std::vector<Unit*> units;
    if (!flow::PlayersHolder::Instance) return units;
    for (Unit* unit : flow::PlayersHolder::Instance->alivePlayers) {
        if (unit) units.push_back(unit);
    }
    return units;
}

void OutlineVictims(const Unit& viewer, bool shown) {
    // Outlines are for the player's eyes, so a bot's pick changes nothing on screen.
    if (!dynamic_cast<const Player*>(&viewer)) return;
    for (const Unit* unit : LivingUnits()) {
        auto* outline = unit->GetComponent<engine::Outline>();
        if (outline && unit->role == UnitRole::Victim) outline->SetEnabled(shown);
    }
}

/// A hunter's opponents are all the living bots; a victim's is the hunter bot.
std::vector<Enemy*> OpponentsOf(const Unit& unit) {
    std::vector<Enemy*> opponents;
    if (unit.role == UnitRole::Hunter) {
        for (Unit* other : LivingUnits()) opponents.push_back(dynamic_cast<Enemy*>(other));
    } else if (flow::PlayersHolder::Instance) {
        opponents.push_back(dynamic_cast<Enemy*>(flow::PlayersHolder::Instance->Hunter.Get()));
    }
    // A unit that is not an Enemy, or a missing hunter, has been cast to null. Dropping those here
    // lets callers use every entry unchecked.
    std::erase(opponents, nullptr);
    return opponents;
}

}  // namespace

void SpeedPowerUp::Fields(engine::FieldVisitor& field) {
    PowerUp::Fields(field);
    field("speedMultiplier", speedMultiplier);
    // Revert divides by the multiplier, so zero could not be undone.
    field.Check(speedMultiplier > 0, "needs a speedMultiplier above 0");
}

void SpeedPowerUp::Apply(Unit& unit) {
    ScaleSpeed(unit, speedMultiplier);
}

void SpeedPowerUp::Revert(Unit& unit) {
    // The inverse factor undoes just this boost: with a multiplier of 1.5, a speed of 4 becomes 6
    // and then 4 again. Another factor applied in between survives, which restoring a saved speed
    // would not allow.
    ScaleSpeed(unit, 1 / speedMultiplier);
}

void AstralStepPowerUp::Fields(engine::FieldVisitor& field) {
    PowerUp::Fields(field);
    field("innerWallsMaterials", innerWallsMaterials);
}

void AstralStepPowerUp::Apply(Unit& unit) {
    // Recorded ahead of the early return below, so that a bot's ghost state is tracked as well as
    // the player's.
    _ghost = &unit;
    engine::Physics::SetLayer(unit.GetObject(), engine::LayerIndex("Ghost"));
    // Applied again by the key, it must not take the faded colours for the walls' own.
    if (!dynamic_cast<Player*>(&unit) || !_defaultWallColors.empty()) return;
    for (const auto& material : innerWallsMaterials) {
        // Colours are stored in the order of innerWallsMaterials, and Revert matches them by
        // index, so that list must not change in between.
        _defaultWallColors.push_back(material->color);
        material->color.a = kGhostWallAlpha;
    }
}

void AstralStepPowerUp::Revert(Unit& unit) {
    _ghost = nullptr;
    auto* player = dynamic_cast<Player*>(&unit);
    // The layer follows the unit's class, not its role: a bot goes back to the enemy layer even
    // when it is the hunter.
    engine::Physics::SetLayer(unit.GetObject(), player ? core::Layer::Player() : core::Layer::Enemy());
    for (std::size_t i = 0; i < _defaultWallColors.size(); ++i) innerWallsMaterials[i]->color = _defaultWallColors[i];
    // An empty list is what tells Apply that the walls have their own colours, so the next use can
    // save them again.
    _defaultWallColors.clear();
    if (player) player->PlaceOnGroundNextFrame();
}

void AstralStepPowerUp::OnFrame() {
    if (!engine::GetInput().WasPressed(engine::Key::Q)) return;
    // Going straight to Apply leaves _isInForce unset, so End will not revert this; OnDisabled
    // does so through _ghost.
    if (auto* player = engine::GetWorld().GetScenes().FindFirst<Player>()) Apply(*player);
}

void AstralStepPowerUp::OnDisabled() {
    // The base class goes first: if it reverts a picked boost, Revert empties _ghost and the check
    // below does not repeat it.
    PowerUp::OnDisabled();
    // The player and the walls' materials outlive the round, so what the key applied has to end too.
    if (_ghost && !engine::GetWorld().IsClosing()) Revert(*_ghost);
}

void XRayPowerUp::Apply(Unit& unit) {
    OutlineVictims(unit, true);
}

void XRayPowerUp::Revert(Unit& unit) {
    OutlineVictims(unit, false);
}

void InvisibilityPowerUp::Apply(Unit& unit) {
    unit.SetInvisible(true);
}

void InvisibilityPowerUp::Revert(Unit& unit) {
    unit.SetInvisible(false);
}

void FreezingPowerUp::Fields(engine::FieldVisitor& field) {
    PowerUp::Fields(field);
    field.Required("continuousSnowEffect", continuousSnowEffect);
}

void FreezingPowerUp::Apply(Unit& unit) {
    core::AudioController::Instance->PlayOneShot(core::AudioType::FrozenSpells);
    for (Enemy* enemy : OpponentsOf(unit)) {
        // One effect for each frozen bot. It is handed to the bot and also kept in _effects, from
        // which Revert clears them all together.
        core::PoolEffect* snow =
            core::PoolManager::Instance->PopOrCreate(continuousSnowEffect, enemy->Position(), Quat());
        _effects.emplace_back(snow);
        enemy->Freeze(snow);
    }
}

void FreezingPowerUp::Revert(Unit& unit) {
    core::AudioController::Instance->PlayOneShot(core::AudioType::FrozenSpellOuts);
    core::PoolManager::Instance->ClearList(_effects);
    // Opponents are looked up anew, so no pointer to a bot has to be held for the length of the
    // freeze.
    for (Enemy* enemy : OpponentsOf(unit)) enemy->Unfreeze();
}

void RangeAttackPowerUp::Apply(Unit& unit) {
    // Only a player has this attack to switch; for a bot both calls do nothing.
    if (auto* player = dynamic_cast<Player*>(&unit)) player->Attack->ToggleToRange();
}

void RangeAttackPowerUp::Revert(Unit& unit) {
    if (auto* player = dynamic_cast<Player*>(&unit)) player->Attack->ToggleToMelee();
}

}  // namespace keyhole::mechanics
