#pragma once

#include "engine/engine.h"

namespace keyhole::flow {

/// The hidden room, as the stage of a victim's victory.
class ExitRoom : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("camera", camera);
        field("startMovePoint", startMovePoint);
        field("movePoints", movePoints);
    }

    void ShowCamera() const { camera->SetActive(true); }

    Ref<engine::Object> camera;  ///< An inactive virtual camera.
    Ref<engine::Transform> startMovePoint;
    std::vector<Ref<engine::Transform>> movePoints;
};

}  // namespace keyhole::flow
