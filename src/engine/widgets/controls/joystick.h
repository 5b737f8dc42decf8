#pragma once

#include "engine/events/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

/// An on-screen stick that takes touches anywhere in its rectangle.
class Joystick : public Widget, public DragHandler {
public:
    void Fields(FieldVisitor& field) override;

    /// Each from -1 to 1, and together no longer than 1; zero when it is not held.
    Vec2 Axes() const { return _axes; }
    /// From 0 in the middle to 1 at the rim.
    float Distance() const { return std::min(glm::length(_axes), 1.0f); }
    bool IsHeld() const { return _held; }
    /// Lets go as if the finger had lifted; that finger does nothing more.
    void Release();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }
    void OnDrag(const PointerEvent& event) override;

    Event<> PointerDown;
    Event<> PointerUp;
    Event<> Dragged;
    Ref<RectTransform> base;  ///< The ring, whose pivot is the stick's middle. None: the middle is the first touch.
    Ref<RectTransform> knob;  ///< A child of the ring.
    float radius = 120;
    bool floating = false;  ///< The ring jumps under a finger that lands outside it.

private:
    void OnDisabled() override { Release(); }
    void Deflect(Vec2 axes);
    void Follow(Vec2 screenPoint);

    bool _held = false;
    Vec2 _axes{0};
    Vec2 _center{0};
    Vec2 _restingPlace{0};
};

}  // namespace keyhole::engine
