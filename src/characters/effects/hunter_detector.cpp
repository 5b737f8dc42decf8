/*
 * Turns the distance between a player in the victim role and the active hunter into a nearness,
 * and passes it to the post processing in every frame. When there is no such pair it returns
 * early, and the last nearness sent stays in force.
 */
#include "characters/effects/hunter_detector.h"

#include "characters/bots/enemy.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/player/player.h"
#include "flow/round/players_holder.h"

namespace keyhole::characters {

void HunterDetector::Fields(engine::FieldVisitor& field) {
    field("activationDistanceToPlayer", activationDistanceToPlayer);
    field("soundActivationDistanceToPlayer", soundActivationDistanceToPlayer);
}

void HunterDetector::Inject(engine::Injector& inject) {
    inject(_player, _postProcessing);
}

void HunterDetector::OnFrame() {
    const flow::PlayersHolder* holder = flow::PlayersHolder::Instance;
    if (_player->role != UnitRole::Victim || !holder) return;
    const Unit* hunter = holder->Hunter;
    if (!hunter || !hunter->GetObject().IsActive()) return;

    // Between squares, so that the vignette comes slowly at the edge of the range and quickly at the end.
    const float distance =
        engine::SquaredLength(_player->GetTransform().Position() - hunter->GetTransform().Position());
    const bool isNear = distance < MaxDistance() && _player->GetObject().IsActive();
    // With the range 2 to 9 the squares are 4 and 81. At distance 5 the result is 1 - (25 - 4) /
    // 77, about 0.73.
    _postProcessing->UpdateHunterDistance(isNear ? 1 - engine::InverseLerp(MinDistance(), MaxDistance(), distance) : 0);
}

}  // namespace keyhole::characters
