/*
 * Binds a hunter bot's template and icon to their data names.
 */
#include "characters/units/hunter_data.h"

namespace keyhole::characters {

void HunterData::Fields(engine::FieldVisitor& field) {
    field("enemyTemplate", enemyTemplate);
    field("icon", icon);
}

}  // namespace keyhole::characters
