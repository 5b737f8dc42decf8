#pragma once

#include "core/values/ranges.h"

namespace keyhole::characters {

/// How a kind of bot makes up its mind: an item of settings/bots. Times are seconds.
struct EnemyStateSettings {
    void Fields(engine::FieldVisitor& field);

    float runAwayFromHunterRadius = 0;  ///< A squared distance.
    float moveToHunterFromIdleDelay = 0;
    float detectHunterRadius = 0;      ///< Within it a victim notices the hunter behind its back.
    float findHunterDelay = 0;         ///< Between looks for the hunter.
    float runAwayFromHunterDelay = 0;  ///< From seeing it to fleeing.
    core::FloatRange startLookAroundDelay;
    core::FloatRange runToHunterDelay;
    core::FloatRange wanderingChangeDirectionTime;
    core::FloatRange lookBackFindHunterDelay;
    float runToHunterChangeDirectionDelay = 0;
    float detectVictimRadius = 0;  ///< Within it the hunter notices a victim behind its back.
    float findTargetsToPursuitRadius = 0;
    float findTargetsToPursuitAngle = 0;  ///< From edge to edge.
    float findTargetsToPursuitDelay = 0;
    float changeStateToPursuitDelay = 0;
    float timeToLosePursuitTarget = 0;
    engine::LayerMask findTargetsToPursuitLayer;
};

}  // namespace keyhole::characters
