#pragma once

#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

class Painter;

/// A widget that is drawn. It takes no touches by itself.
class Graphic : public Widget, public Animatable {
public:
    void Fields(FieldVisitor& field) override { field("color", color); }

    void SetAlpha(float alpha) { color.a = alpha; }
    Tween Fade(float to, float duration);

    /// In the rectangle's own space.
    virtual void Paint(Painter& painter) = 0;
    /// What its paint can reach, in its own space.
    virtual Rect PaintedArea() { return GetRect().LocalRect(); }
    /// The box on the screen that its paint can reach.
    Rect PaintedRect() { return GetRect().ToScreen(PaintedArea()); }

    std::optional<Vec4> ReadAnimated(AnimatedProperty property) const override;
    void WriteAnimated(AnimatedProperty property, Vec4 value) override;

    Color color;
};

}  // namespace keyhole::engine
