/*
 * Fits a canvas to the screen and registers it with the widget system while it is enabled. It also
 * lets animations read the alpha of a canvas group.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/input.h"
#include "engine/widgets/widget_system.h"

namespace keyhole::engine {

void Canvas::Fields(FieldVisitor& field) {
    field("referenceResolution", referenceResolution);
    field("order", order);
    field.Check(referenceResolution.x > 0 && referenceResolution.y > 0, "needs a reference resolution above zero");
}

void Canvas::FitScreen() {
    const Vec2 screen = ScreenSize();
    // The smaller ratio wins, so the whole reference area fits. For 1920x1080 on a 960x1080 screen
    // the scale is 0.5 and the canvas measures 1920x2160.
    const float scale = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    GetRect().SetSize(screen / scale);
    GetTransform().SetLocalScale(Vec3(scale));
    // The position is that of the pivot, so a pivot of 0.5 lands mid-screen.
    GetTransform().SetPosition(Vec3(screen * GetRect().Pivot(), 0));
}

void Canvas::OnEnabled() {
    FitScreen();
    GetWidgets().Add(*this);
}

void Canvas::OnDisabled() {
    GetWidgets().Remove(*this);
}

void CanvasGroup::Fields(FieldVisitor& field) {
    field("alpha", alpha);
    field("takesTouches", takesTouches);
    field("interactable", interactable);
}

std::optional<Vec4> CanvasGroup::ReadAnimated(AnimatedProperty property) const {
    return property == AnimatedProperty::Alpha ? std::optional(Vec4(alpha)) : std::nullopt;
}

}  // namespace keyhole::engine
