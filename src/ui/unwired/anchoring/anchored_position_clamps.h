#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::engine {
class Camera;
}

namespace keyhole::ui {

/// Pulls a widget's anchored position back toward the canvas's centre until it is within bounds.
class AnchoredPositionClamp : public engine::Component {
public:
    virtual void Initialize(RectTransform& canvas) = 0;
    virtual Vec3 Clamp(RectTransform& rectTransform) = 0;
};

class BoundsAnchoredPositionClamp : public AnchoredPositionClamp {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Initialize(RectTransform& canvas) override;
    Vec3 Clamp(RectTransform& rectTransform) override;

    Vec2 padding{0};
    bool liveBoundsUpdate = false;

private:
    Ref<RectTransform> _canvas;
    Vec2 _halfSize{0};
};

class RadiusAnchoredPositionClamp : public AnchoredPositionClamp {
public:
    void Fields(engine::FieldVisitor& field) override { field("radius", radius); }

    void Initialize(RectTransform& canvas) override { _scale = canvas.GetTransform().LocalScale().x; }
    Vec3 Clamp(RectTransform& rectTransform) override;

    float radius = 0;

private:
    float _scale = 1;
};

/// Points of a canvas, measured from its centre.
struct WW {
    static Vec3 ViewportToCanvasPosition(RectTransform& canvas, Vec3 viewport);
    static Vec3 ScreenToCanvasPosition(RectTransform& canvas, Vec3 screen);
    /// Through the main camera, unless another is given.
    static Vec3 WorldToCanvasPosition(RectTransform& canvas, Vec3 world, const engine::Camera* camera = nullptr);
};

}  // namespace keyhole::ui
