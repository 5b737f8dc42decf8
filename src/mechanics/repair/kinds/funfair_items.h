#pragma once

#include "mechanics/repair/repair_item.h"

namespace keyhole::engine {
class Rigidbody;
}

namespace keyhole::mechanics {

/// Switches one object on or off.
class ActivableRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Object> _objectToDisable;
    bool IsActivate = false;
};

/// A ball that the player hurls at a stack.
class PhysicsBallRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Rigidbody> throwingObject;
    Ref<engine::Transform> pointToThrow;
    std::vector<Ref<engine::Rigidbody>> bottles;
    float force = 1;
};

/// Something that the player tosses onto its target, where it stays.
class ThrowingArcadeItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> throwingObject;
    Ref<engine::Transform> throwingTo;
    Quat endRotation;
    Curve yMovement;
    float moveTime = 0.6f;
};

}  // namespace keyhole::mechanics
