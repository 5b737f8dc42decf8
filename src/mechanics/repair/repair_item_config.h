#pragma once

#include "engine/engine.h"

namespace keyhole::mechanics {

/// The designer's settings for the task on the same object.
class RepairItemConfig : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// Gives every outline under the item its colour and width.
    void Init();

    float StartDelay() const { return startDelay; }
    float ActivationDuration() const { return activationDuration; }
    engine::LayerMask ActivationCheckLayers() const { return activationCheckLayers; }
    Vec3 Position() const { return centerPoint->Position(); }
    Vec3 BotPosition() const { return botPoint->Position(); }

    float startDelay = 0.1f;          ///< Seconds in view before the filling begins.
    float activationDuration = 0.7f;  ///< Seconds from empty to full.
    engine::LayerMask activationCheckLayers;
    Ref<engine::Transform> botPoint;
    Ref<engine::Transform> uiPoint;
    Ref<engine::Transform> centerPoint;
    Color outlineColor;
    float outlineWidth = 0;
};

}  // namespace keyhole::mechanics
