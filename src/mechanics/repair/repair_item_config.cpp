/*
 * Reads one task's settings and, when RepairItem calls Init on creation, copies the outline style
 * to its outlines.
 */
#include "mechanics/repair/repair_item_config.h"

#include "engine/render/highlights.h"

namespace keyhole::mechanics {

void RepairItemConfig::Fields(engine::FieldVisitor& field) {
    field("startDelay", startDelay);
    field("activationDuration", activationDuration);
    field("activationCheckLayers", activationCheckLayers);
    field("botPoint", botPoint);
    field("uiPoint", uiPoint);
    field("centerPoint", centerPoint);
    field("outlineColor", outlineColor);
    field("outlineWidth", outlineWidth);
    // Progression divides by the duration, and with a delay of 0 TryStart would return at once and
    // never raise RepairStarted.
    field.Check(startDelay > 0 && activationDuration > 0, "needs a startDelay and an activationDuration above 0");
}

void RepairItemConfig::Init() {
    for (engine::Outline* outline : GetComponentsInChildren<engine::Outline>()) {
        outline->color = outlineColor;
        outline->width = outlineWidth;
    }
}

}  // namespace keyhole::mechanics
