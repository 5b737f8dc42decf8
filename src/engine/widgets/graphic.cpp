/*
 * Lets tweens and animations read and write a widget's whole colour, or its alpha alone.
 */
#include "engine/widgets/graphic.h"

#include "engine/widgets/canvas.h"

namespace keyhole::engine {

Tween Graphic::Fade(float to, float duration) {
    return tween::To(
        this, [this] { return color.a; }, [this](float alpha) { color.a = alpha; }, to, duration);
}

std::optional<Vec4> Graphic::ReadAnimated(AnimatedProperty property) const {
    if (property == AnimatedProperty::Color) return color.Rgba();
    // The alpha fills all four components and WriteAnimated takes it back from x; an object with a
    // CanvasGroup offers none here.
    if (property == AnimatedProperty::Alpha && !GetComponent<CanvasGroup>()) return Vec4(color.a);
    return std::nullopt;
}

void Graphic::WriteAnimated(AnimatedProperty property, Vec4 value) {
    color = property == AnimatedProperty::Alpha ? color.WithAlpha(value.x) : Color{value.r, value.g, value.b, value.a};
}

}  // namespace keyhole::engine
