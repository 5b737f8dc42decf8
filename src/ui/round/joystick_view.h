#pragma once

#include "engine/engine.h"

namespace keyhole::ui {

/// A knob that follows a drag within its radius.
class JoystickView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("moveRadius", moveRadius);
        field("moveCircle", moveCircle);
    }

    void UpdateView(Vec2 downDelta) {
        if (glm::length(downDelta) > moveRadius) downDelta = engine::Normalized(downDelta) * moveRadius;
        moveCircle->SetLocalPosition({downDelta, 0});
    }

    float moveRadius = 100;
    Ref<engine::Transform> moveCircle;
};

}  // namespace keyhole::ui
