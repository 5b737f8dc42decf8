/*
 * Swaps aimImage between two configured colours, and leaves it untouched until Activate or
 * Deactivate is first called.
 */
#include "ui/unwired/cannon_aim.h"

#include "engine/widgets/widgets.h"

namespace keyhole::ui {

void CannonAim::Fields(engine::FieldVisitor& field) {
    field("deactivatedColor", deactivatedColor);
    field("activatedColor", activatedColor);
    field("aimImage", aimImage);
}

void CannonAim::Activate() {
    aimImage->color = activatedColor;
}

void CannonAim::Deactivate() {
    aimImage->color = deactivatedColor;
}

}  // namespace keyhole::ui
