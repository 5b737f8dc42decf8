#pragma once

#include "mechanics/repair/repair_item.h"

namespace keyhole::mechanics {

/// Leaves its whole finish to its animator.
class AnimatedRepairItem : public RepairItem {
public:
    void Finish() override;
};

/// Something that leaps to the player and is gone.
class PickupRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    float moveTime = 0.5f;
    Curve movementYCurve;
    Ref<engine::Transform> movableTransform;

private:
    Routine Collect();
};

}  // namespace keyhole::mechanics
