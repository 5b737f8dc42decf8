#pragma once

#include "engine/engine.h"

namespace keyhole::characters {
class Effect;
}

namespace keyhole::mechanics {
class DoorRepairItem;
}

namespace keyhole::flow {

/// The robot that leaves its repair too late. It acts from the moment that it is enabled.
class TutorialVictim : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Knocks it over, and slams the door.
    void TakeDamage(Vec3 direction);

    Ref<engine::Transform> targetMovePoint;
    Ref<characters::Effect> takeDamageEffect;
    Ref<mechanics::DoorRepairItem> door;

private:
    void OnEnabled() override;

    Tween _sequence;
};

/// The hunter that runs it down.
class TutorialHunter : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<TutorialVictim> target;
    Ref<engine::Transform> targetMovePoint;

private:
    void OnEnabled() override;
    void DealBlow();
};

/// The cut-scene that ends the tutorial, before the hidden room. It waits inactive, with its camera and its two
/// actors below it.
class TutorialKillScene : public engine::Component {};

}  // namespace keyhole::flow
