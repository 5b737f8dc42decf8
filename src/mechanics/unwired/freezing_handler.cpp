/*
 * Keeps a trigger zone on top of the player and thaws listed bots that leave it. Setup must come
 * first, as it sets the player and the speed factor.
 */
#include "mechanics/unwired/freezing_handler.h"

#include "characters/bots/enemy.h"
#include "characters/bots/nav_mesh_movement.h"
#include "characters/player/player.h"
#include "engine/physics/collider.h"

namespace keyhole::mechanics {

void FreezingHandler::Setup(characters::Unit& unit, float slowDownSpeedModifier) {
    // Null for a unit that is not a Player; the zone then stays where it is.
    _player = dynamic_cast<characters::Player*>(&unit);
    _frozenEnemies.clear();
    _slowDownSpeedModifier = slowDownSpeedModifier;
}

void FreezingHandler::RevertAll() {
    for (characters::Enemy* enemy : _frozenEnemies) {
        // Hands over the inverse of the slowdown: a modifier of 0.5 gives 2.
        if (enemy) enemy->Movement->ModifySpeed(1 / _slowDownSpeedModifier);
    }
}

void FreezingHandler::OnLateFrame() {
    if (_player) GetTransform().SetPosition(_player->Position());
}

void FreezingHandler::OnTriggerExited(engine::Collider& other) {
    auto* enemy = other.GetComponentInParent<characters::Enemy>();
    if (enemy && std::count(_frozenEnemies.begin(), _frozenEnemies.end(), enemy) > 0) enemy->Unfreeze();
}

void PowerUpPoint::Fields(engine::FieldVisitor& field) {
    field("hunterType", hunterType);
    field("victimType", victimType);
}

}  // namespace keyhole::mechanics
