#pragma once

#include "engine/engine.h"

namespace keyhole::ui {

/// The widgets of one coin flight: the icons' parent, and where they start and land.
class CurrencyRewardPoints : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field.Required("rootTransform", rootTransform);
        field.Required("startPoint", startPoint);
        field.Required("targetPoint", targetPoint);
    }

    Ref<engine::Transform> rootTransform;
    Ref<engine::Transform> startPoint;
    Ref<engine::Transform> targetPoint;
};

/// The full-screen widget that holds the flying icons of the daily gifts.
class CurrencyRewardContainer : public engine::Component {
public:
    /// Draws the icons over every panel.
    void SetAsLastSibling() { GetTransform().SetAsLastSibling(); }
};

}  // namespace keyhole::ui
