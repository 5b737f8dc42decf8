/*
 * Gives three kinds of repair item their closing effect. Fields declares what each needs on top of
 * the base fields, and Finish calls RepairItem::Finish first, so the item is already marked used
 * and its event raised when the objects begin to change.
 */
#include "mechanics/repair/kinds/funfair_items.h"

#include "engine/physics/rigidbody.h"
#include "mechanics/repair/finish_steps.h"

namespace keyhole::mechanics {

void ActivableRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("objectToDisable", _objectToDisable);
    field("IsActivate", IsActivate);
}

void ActivableRepairItem::Finish() {
    RepairItem::Finish();
    // IsActivate is false by default, so an item that leaves it unset hides the object.
    _objectToDisable->SetActive(IsActivate);
}

void PhysicsBallRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("throwingObject", throwingObject);
    field.Required("pointToThrow", pointToThrow);
    field("bottles", bottles);
    field("force", force);
}

void PhysicsBallRepairItem::Finish() {
    RepairItem::Finish();
    throwingObject->GetTransform().SetPosition(steps::MainCamera().Position());
    throwingObject->SetFrozen(false);
    // The offset is measured from the position just set, so the move to the camera must come
    // first. It is not normalised: a target 4 units away with a force of 2 gets an impulse of 8.
    throwingObject->AddForce((pointToThrow->Position() - throwingObject->Position()) * force,
                             engine::ForceMode::Impulse);
    for (const auto& bottle : bottles) bottle->SetFrozen(false);
}

void ThrowingArcadeItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("throwingObject", throwingObject);
    field.Required("throwingTo", throwingTo);
    field("endRotation", endRotation);
    field("yMovement", yMovement);
    field("moveTime", moveTime);
}

void ThrowingArcadeItem::Finish() {
    RepairItem::Finish();
    const Quat start = throwingObject->LocalRotation();
    Log::Info("Quat({:.5f}, {:.5f}, {:.5f}, {:.5f})", start.x, start.y, start.z, start.w);
    // The arc holds the address of yMovement, so the curve must stay alive and unchanged while the
    // routine runs.
    StartRoutine(steps::FollowArc(
        {throwingObject, steps::MainCamera().Position(), throwingTo, &yMovement, moveTime, endRotation}));
}

}  // namespace keyhole::mechanics
