/*
 * Ties each setting of a bot kind to the name under which a field visitor meets it. None of them
 * is marked as required.
 */
#include "characters/bots/enemy_state_settings.h"

namespace keyhole::characters {

void EnemyStateSettings::Fields(engine::FieldVisitor& field) {
    // Already squared, so fleeing at 5 units takes a value of 25 here, while the sensor's own
    // methods take plain radii and square them themselves.
    field("runAwayFromHunterRadius", runAwayFromHunterRadius);
    field("moveToHunterFromIdleDelay", moveToHunterFromIdleDelay);
    field("detectHunterRadius", detectHunterRadius);
    field("findHunterDelay", findHunterDelay);
    field("runAwayFromHunterDelay", runAwayFromHunterDelay);
    field("startLookAroundDelay", startLookAroundDelay);
    field("runToHunterDelay", runToHunterDelay);
    field("wanderingChangeDirectionTime", wanderingChangeDirectionTime);
    field("lookBackFindHunterDelay", lookBackFindHunterDelay);
    field("runToHunterChangeDirectionDelay", runToHunterChangeDirectionDelay);
    field("detectVictimRadius", detectVictimRadius);
    field("findTargetsToPursuitRadius", findTargetsToPursuitRadius);
    // The full width of the view: 90 reaches 45 degrees to either side of forward.
    field("findTargetsToPursuitAngle", findTargetsToPursuitAngle);
    field("findTargetsToPursuitDelay", findTargetsToPursuitDelay);
    field("changeStateToPursuitDelay", changeStateToPursuitDelay);
    field("timeToLosePursuitTarget", timeToLosePursuitTarget);
    field("findTargetsToPursuitLayer", findTargetsToPursuitLayer);
}

}  // namespace keyhole::characters
