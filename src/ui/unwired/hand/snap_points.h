#pragma once

#include "engine/engine.h"
#include "engine/render/cameras/camera.h"

namespace keyhole::ui {

/// A place on the screen for a pointer to go to.
class SnapPoint : public engine::Component {
public:
    virtual Vec3 Position() const = 0;
};

class SnapPointUI : public SnapPoint {
public:
    void Fields(engine::FieldVisitor& field) override { field("point", point); }
    Vec3 Position() const override { return (point ? *point : GetTransform()).Position(); }

    Ref<engine::Transform> point;  ///< By default its own.
};

class SnapPointWorldToUI : public SnapPoint {
public:
    void Fields(engine::FieldVisitor& field) override {
        field("worldPoint", worldPoint);
        field("camera", camera);
    }
    /// z is the depth, below 0 behind the camera.
    Vec3 Position() const override { return camera->WorldToScreenPoint(worldPoint->Position()); }

    Ref<engine::Transform> worldPoint;
    Ref<engine::Camera> camera;
};

}  // namespace keyhole::ui
