/*
 * Fills in what an autoplaying player knows by reading the level's objects directly. Look goes by
 * the player's role: a hunter gets the living victims, while a player in another role gets the
 * hunter, the unused tasks and, once the key is held, the door. Each call builds its answer
 * afresh, and nothing is kept between calls.
 */
#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/pursuit_states.h"
#include "drive/autoplay/knowledge.h"
#include "drive/autoplay/walls.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "flow/round/finish_trigger.h"
#include "flow/round/players_holder.h"
#include "mechanics/repair/repair_item.h"
#include "mechanics/repair/repair_items_holder.h"

namespace keyhole::drive {

using characters::Enemy;

namespace {

/// It minds a hunter that it cannot see only within earshot.
constexpr float kEarshot = 5;

std::optional<Knowledge::Hunter> HunterOf(const flow::PlayersHolder& units) {
    // The cast gives null for an empty slot and for a hunter who is not a bot, and both count as
    // no hunter.
    const auto* hunter = dynamic_cast<const Enemy*>(units.Hunter.Get());
    if (!hunter || !hunter->GetObject().IsActive() || hunter->IsFrozen || units.Player->isInvisible) return {};
    const auto* pursuit =
        dynamic_cast<const characters::PursuitEnemyState*>(hunter->StateMachine->currentAnimState.Get());
    const Vec3 own = units.Player->Position();
    Knowledge::Hunter known{hunter->Position(), hunter->Movement->Agent->Velocity()};
    // A pursuit of this very player is known at any distance and through walls, and it alone sets
    // the closing speed. Otherwise a wall hides a hunter more than 5 away: at 8 it is known in the
    // open but not behind a wall, and at 4 in both cases.
    if (pursuit && pursuit->target == units.Player.Get()) {
        known.closingSpeed = hunter->Movement->Agent->speed;
    } else if (glm::distance(own, hunter->Position()) > kEarshot && IsWallBetween(own, hunter->Position())) {
        return {};
    }
    return known;
}

Knowledge::Door DoorOf(const flow::GameplayLevelInfo& level) {
    const engine::Transform& door = level.door->GetTransform();
    const auto* finish = level.GetObject().GetScene().Root().GetComponentInChildren<flow::FinishTrigger>();
    // The door's forward may point to either side, so it is turned round when the finish lies
    // behind it. The direction returned thus leads towards the finish.
    const Vec3 toRoom = Ref(finish)->GetTransform().Position() - door.Position();
    return {door.Position(), glm::dot(toRoom, door.Forward()) > 0 ? door.Forward() : -door.Forward(),
            engine::Flat(finish->GetComponent<engine::Collider>()->GetBounds().Center())};
}

class AllKnowingEyes : public Eyes {
public:
    Knowledge Look(const characters::Player& player, const flow::GameplayLevelInfo& level) override {
        Knowledge known;
        const flow::PlayersHolder& units = *level.playersHolder;
        if (player.role == characters::UnitRole::Hunter) {
            for (const Enemy* victim : units.Enemies) {
                if (!victim || !victim->isAlive) continue;
                known.prey.push_back(
                    {victim, victim->Position(), victim->GetComponent<engine::NavMeshAgent>()->Velocity()});
            }
            return known;
        }
        known.hunter = HunterOf(units);
        if (player.HasKey) known.door = DoorOf(level);
        for (const mechanics::RepairItem* task : level.repairItemsHolder->ItemsToRepair) {
            if (task && !task->IsUsed) known.tasks.push_back(task);
        }
        return known;
    }
};

}  // namespace

std::unique_ptr<Eyes> MakeAllKnowingEyes() {
    return std::make_unique<AllKnowingEyes>();
}

}  // namespace keyhole::drive
