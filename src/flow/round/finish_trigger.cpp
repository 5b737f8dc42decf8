/*
 * Looks for the player among the collider's parents, and raises HiddenRoomEntered on each entry,
 * repeats included.
 */
#include "flow/round/finish_trigger.h"

#include "characters/player/player.h"
#include "core/events/gameplay_events.h"
#include "engine/physics/collider.h"

namespace keyhole::flow {

void FinishTrigger::OnTriggerEntered(engine::Collider& other) {
    if (other.GetComponentInParent<characters::Player>()) _gameplayEvents->HiddenRoomEntered.Raise();
}

}  // namespace keyhole::flow
