#pragma once

#include "engine/math/math.h"

namespace keyhole::engine {

/// Points are in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since this finger's last event.
    Vec2 pressPosition{0};
};

/// Makes a component's object a control: a touch in its rectangle goes to the topmost control there, and stays with it.
/// Every Down is followed by one Up. An Exit comes first when the finger leaves, a scroll view takes it over, the
/// control is hidden or locked, or the touch is cancelled. A Click follows an Up that had no Exit.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// While one finger holds a control, others on it are ignored, unless it says otherwise.
    virtual bool TakesManyFingers() const { return false; }
    /// One that is not catches touches and hears nothing of them.
    virtual bool IsInteractable() const { return true; }
};

/// A control that hears every move of its finger. It also takes over a finger that was put on a plain control below it
/// in the tree, once that has moved a little.
class DragHandler : public PointerHandler {
public:
    virtual void OnDragBegan(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnded(const PointerEvent& /*event*/) {}
};

}  // namespace keyhole::engine
