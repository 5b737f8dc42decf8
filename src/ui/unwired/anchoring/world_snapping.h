#pragma once

#include "core/values/ranges.h"
#include "ui/unwired/anchoring/anchored_position_clamps.h"

namespace keyhole::ui {

/// Places something after each camera update, while it is enabled.
class CameraFollower : public engine::Component {
private:
    virtual void Follow() = 0;
    void OnEnabled() final;
    void OnDisabled() final { _cameraUpdated.Dispose(); }

    Subscription _cameraUpdated;
};

/// Pins a widget, by default its own, over an object of the world.
class SnapUiToWorldPoint : public CameraFollower {
public:
    void Fields(engine::FieldVisitor& field) override;

    void SetPoint(engine::Transform* point) { snapPoint = point; }
    /// The widget stays where it is.
    void ResetPoint() { snapPoint = nullptr; }

    Ref<engine::Transform> ui;
    Ref<engine::Transform> snapPoint;
    bool scaleOffsetByCanvas = false;
    Ref<engine::Transform> canvas;
    Vec3 offset{0};

private:
    void Follow() override;
};

/// The same over a fixed place.
class SnapUiToWorldPosition : public CameraFollower {
public:
    void Fields(engine::FieldVisitor& field) override;

    void SetPosition(Vec3 position) { snapPosition = position; }

    Ref<engine::Transform> ui;
    Vec3 snapPosition{0};

private:
    void Follow() override;
};

/// Shows a marker at an entity's screen point while that is outside the middle of the view.
class EntitiesIndicatorFinder : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void AddEntity(engine::Transform& entity);
    /// Destroys the marker with it.
    void RemoveEntity(engine::Transform& entity);

    core::Vector2Range entityVisibilityCheckBounds;
    Ref<engine::Transform> indicatorViewTemplate;
    Ref<BoundsAnchoredPositionClamp> Clamp;
    Ref<engine::Transform> toAdd;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    std::vector<Ref<engine::Transform>> _entities;
};

}  // namespace keyhole::ui
