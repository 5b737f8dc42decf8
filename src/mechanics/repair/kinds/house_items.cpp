/*
 * Finishes a repair item either by its child animator or by a flight to the camera.
 */
#include "mechanics/repair/kinds/house_items.h"

#include "mechanics/repair/finish_steps.h"

namespace keyhole::mechanics {

void AnimatedRepairItem::Finish() {
    RepairItem::Finish();
    steps::UseChildAnimator(*this);
}

void PickupRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("moveTime", moveTime);
    field("movementYCurve", movementYCurve);
    field.Required("movableTransform", movableTransform);
}

void PickupRepairItem::Finish() {
    RepairItem::Finish();
    StartRoutine(Collect());
}

Routine PickupRepairItem::Collect() {
    // The arc lives in the coroutine's frame and so lasts through the wait. Its start is the
    // object's present position, while its end is the camera's transform.
    const steps::Arc arc{movableTransform, movableTransform->Position(), &steps::MainCamera(), &movementYCurve,
                         moveTime};
    co_await steps::FollowArc(arc);
    movableTransform->SetActive(false);
}

}  // namespace keyhole::mechanics
