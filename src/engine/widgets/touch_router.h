#pragma once

#include "engine/platform/input.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

class WidgetSystem;

/// Keeps each finger with the control that it first touched, and tells that control what the finger does.
class TouchRouter {
public:
    explicit TouchRouter(const WidgetSystem& widgets) : _widgets(widgets) {}

    void Route(const Touch& touch);
    /// Ends the touches of controls that have been hidden or locked.
    void DropLostTouches();

private:
    struct Finger {
        PointerEvent event;
        Ref<Object> pressed;
        Ref<Object> dragTarget;
        bool left = false;
        bool dragging = false;
    };

    void Press(const Touch& touch);
    void Move(Finger& finger, Vec2 position);
    void Leave(Finger& finger);
    void Lift(Finger& finger);
    bool IsTaken(Object& control) const;

    const WidgetSystem& _widgets;
    std::vector<Finger> _fingers;
};

}  // namespace keyhole::engine
