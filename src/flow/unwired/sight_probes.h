#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

/// Logs when the renderer on its object comes into the camera's view or leaves it.
class VisibleInvisible : public engine::Component {
private:
    void OnLateFrame() override;

    bool _isVisible = false;
};

/// Logs how far to the side of a hunter a victim stands.
class TestDir : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<engine::Transform> hunter;
    Ref<engine::Transform> victim;

private:
    void OnFrame() override;
};

}  // namespace keyhole::flow
