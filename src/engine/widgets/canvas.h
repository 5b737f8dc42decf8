#pragma once

#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

/// The root of a tree of widgets on the screen. It covers the screen, and is scaled so that the reference resolution
/// just fits: a wider or taller screen gives more room, never less. Later siblings are drawn over earlier ones.
class Canvas : public Widget {
public:
    void Fields(FieldVisitor& field) override;

    /// Pixels to a reference pixel.
    float Scale() const { return GetTransform().LocalScale().x; }
    void FitScreen();

    Vec2 referenceResolution{1920, 1080};
    int order = 0;  ///< A higher one lies over a lower one.

private:
    void Expand(Assembler& /*assembler*/) override { FitScreen(); }
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Fades and locks its object and everything below it.
class CanvasGroup : public Component, public Animatable {
public:
    void Fields(FieldVisitor& field) override;

    std::optional<Vec4> ReadAnimated(AnimatedProperty property) const override;
    void WriteAnimated(AnimatedProperty /*property*/, Vec4 value) override { alpha = value.x; }

    float alpha = 1;
    bool takesTouches = true;  ///< When not, touches pass through to what lies behind.
    bool interactable = true;  ///< When not, its controls catch touches and ignore them.
};

/// Cuts the picture and the touches of everything below it to its rectangle.
class Mask : public Widget {};

}  // namespace keyhole::engine
