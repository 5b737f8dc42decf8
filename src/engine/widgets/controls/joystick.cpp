/*
 * Turns a touch into stick axes: a press fixes the middle, drags measure from it, and Release
 * resets everything. Events are raised last, so listeners see the new state.
 */
#include "engine/widgets/controls/joystick.h"

namespace keyhole::engine {

void Joystick::Fields(FieldVisitor& field) {
    field("base", base);
    field("knob", knob);
    field("radius", radius);
    field("floating", floating);
    field.Check(radius > 0, "needs a radius above zero");
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    Vec2 center = event.position;
    if (base) {
        // Saved before the ring can jump, so Release can put it back.
        _restingPlace = base->AnchoredPosition();
        if (floating && !base->Contains(center)) base->GetTransform().SetPosition(Vec3(center, 0));
        center = Vec2(base->GetTransform().Position());
    }
    _center = GetRect().ToLocal(center);
    _held = true;
    Follow(event.position);
    PointerDown.Raise();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!_held) return;
    Follow(event.position);
    Dragged.Raise();
}

void Joystick::Release() {
    // Lifting the finger and being disabled both end here; only the first raises PointerUp.
    if (!std::exchange(_held, false)) return;
    Deflect(Vec2(0));
    if (base) base->SetAnchoredPosition(_restingPlace);
    PointerUp.Raise();
}

void Joystick::Follow(Vec2 screenPoint) {
    const Vec2 axes = (GetRect().ToLocal(screenPoint) - _center) / radius;
    // Shortens only what exceeds the rim: with radius 120, an offset of 180 gives 1, while 60
    // stays 0.5.
    Deflect(axes / std::max(glm::length(axes), 1.0f));
}

void Joystick::Deflect(Vec2 axes) {
    _axes = axes;
    if (knob) knob->SetAnchoredPosition(axes * radius);
}

}  // namespace keyhole::engine
