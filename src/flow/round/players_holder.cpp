/*
 * Fills a level with its units and reports each bot's death to the counter and to the subscribers
 * of Updated. Load must come first, as it sets the counter view that a death uses. Enemies keeps
 * the dead, while alivePlayers shrinks; the counter text and the search for a victim rest on that
 * difference.
 */
#include "flow/round/players_holder.h"

#include "characters/bots/enemy.h"
#include "characters/bots/nav_mesh_movement.h"
#include "characters/player/player.h"
#include "characters/units/hunter_data.h"
#include "core/extensions/collection_extensions.h"
#include "core/selection/navigation.h"
#include "core/selection/random_indexes_list.h"
#include "flow/round/spawn_points.h"
#include "ui/round/counter_view.h"

namespace keyhole::flow {

using characters::Unit, characters::UnitRole;

void PlayersHolder::Fields(engine::FieldVisitor& field) {
    field("enemyTemplate", enemyTemplate);
    field("hunterSettings", hunterSettings);
    field("canSelectPlayer", canSelectPlayer);
}

void PlayersHolder::Load(ui::CounterView& counterView, characters::Player& player, const SpawnPoints& spawnPoints,
                         const characters::HunterData& hunterData, int playerSpecificPointIndex) {
    Player = &player;
    _counterView = &counterView;
    const bool isSeeking = player.role == UnitRole::Hunter;
    const auto& points = spawnPoints.victimPoints;
    // Points still free. The player's pick leaves the list, so with 5 points a hiding player gets
    // 4 victims and a hunter, and a seeking one 5 victims.
    core::RandomIndexesList freePoints(static_cast<int>(points.size()));
    engine::Transform& hunterPoint = *spawnPoints.hunterPoint;

    const engine::Transform& start =
        isSeeking ? hunterPoint : points.at(freePoints.GetByIndex(playerSpecificPointIndex))->GetTransform();
    player.GetTransform().SetPositionAndRotation(start.Position(), start.Rotation());

    while (freePoints.Count() > 0) CreateVictim(*points[freePoints.Value()]);
    // Runs after the victims are made, which puts the hunter last in Enemies. In a seeking round
    // Hunter is not set here.
    if (!isSeeking) {
        characters::Enemy* hunter =
            hunterData.enemyTemplate.Instantiate(hunterPoint.Position(), hunterPoint.Rotation(), &hunterPoint);
        if (hunterSettings) hunter->enemyStateSettings = hunterSettings;
        hunter->StartMovePoint = &hunterPoint;
        Hunter = Enemies.emplace_back(hunter);
    }

    for (const auto& enemy : Enemies) {
        alivePlayers.emplace_back(enemy);
        enemy->Died.Add(this, &PlayersHolder::HandleEnemyDeath);
    }
    // Load adds no death handler for the player, so its death does not take it off this list.
    alivePlayers.emplace_back(&player);
    counterView.ShowAllItems();
}

void PlayersHolder::UpdateHunter() {
    Hunter->Died.Add(this, &PlayersHolder::HandleEnemyDeath);
}

void PlayersHolder::HandleEnemyDeath(Unit& unit) {
    // A unit no longer on the list was handled before; stopping here keeps a repeated report from
    // updating the counter or raising Updated twice.
    if (std::erase(alivePlayers, &unit) == 0) return;
    _counterView->UpdateValueAnimated(unit.skinName);
    Updated.Raise(unit, static_cast<int>(alivePlayers.size()));
}

std::string PlayersHolder::CounterValue() const {
    // One is taken off for the player: with 5 bots and one dead, the list holds 5 units and the
    // text is "4/5".
    return fmt::format("{}/{}", std::ssize(alivePlayers) - 1, Enemies.size());
}

Unit* PlayersHolder::FindClosestVictim(Vec3 position, const Unit* target) const {
    return core::Navigation::GetNearest(alivePlayers, target, position, [this](const Unit* unit, const Unit* ignored) {
        // The unit passed as `target` is skipped, so a hunter can look for someone else.
        return unit->isAlive && unit->role == UnitRole::Victim && !unit->isInvisible && unit != ignored &&
               (canSelectPlayer || unit != Player.Get());
    });
}

void PlayersHolder::HideVictims() {
    for (const auto& enemy : Enemies) {
        if (enemy->role == UnitRole::Victim) enemy->Push();
    }
}

void PlayersHolder::OnDisabled() {
    for (const auto& unit : alivePlayers) {
        if (unit) unit->Died.Remove(this);
    }
}

void PlayersHolder::CreateVictim(const StartPoint& point) {
    engine::Transform& place = point.GetTransform();
    characters::Enemy* victim =
        Enemies.emplace_back(enemyTemplate.Instantiate(place.Position(), place.Rotation(), &place));
    // If no target comes back, StartMovePoint stays as the template made it.
    if (const auto* target = core::ArrayExtension::Random(point.targetPoints)) victim->StartMovePoint = *target;
    victim->Movement->Agent->Warp(place.Position());
}

}  // namespace keyhole::flow
