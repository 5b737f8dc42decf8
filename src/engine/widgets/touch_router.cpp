/*
 * Follows each finger from press to release and turns raw touches into pointer and drag events.
 * Press enters a finger in the list; Move, Leave and Lift then work on that entry until Route or
 * DropLostTouches erases it. The `left` flag decides whether a release counts as a click: once
 * set, it stays set for the rest of the touch.
 */
#include "engine/widgets/touch_router.h"

#include "engine/platform/log.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_system.h"

namespace keyhole::engine {

namespace {

/// How far a finger may slip on a button before a scroll view takes it, as a share of the screen's height.
constexpr float kSlip = 0.015f;

template <class Handler>
void Tell(Object* object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    ForEachEnabled<Handler>(*object,
                            [&](Handler& handler) { Guarded(object->GetName(), [&] { (handler.*hook)(event); }); });
}

bool StillTakesTouches(Object* control) {
    if (!control || !control->IsActive()) return false;
    // One group that refuses, at any level above the control, is enough to end the touch.
    bool takes = true;
    for (Object* object = control; object; object = object->Parent()) {
        ForEachEnabled<CanvasGroup>(
            *object, [&takes](const CanvasGroup& group) { takes &= group.takesTouches && group.interactable; });
    }
    return takes;
}

Object* NearestDragTarget(Object& control) {
    auto* handler = dynamic_cast<Component*>(control.GetComponentInParent<DragHandler>());
    return handler && handler->IsEnabled() ? &handler->GetObject() : nullptr;
}

}  // namespace

void TouchRouter::Route(const Touch& touch) {
    DropLostTouches();
    if (touch.phase == TouchPhase::Down) return Press(touch);
    const auto finger = std::ranges::find(_fingers, touch.finger, [](const Finger& each) { return each.event.finger; });
    // The press was refused or the touch has been dropped, so the rest of it is ignored.
    if (finger == _fingers.end()) return;

    // Leaving first keeps Lift from reporting a click.
    if (touch.phase == TouchPhase::Cancel) {
        Leave(*finger);
    } else {
        // A release moves the finger to its last position first, so lifting it outside the control
        // does not click.
        Move(*finger, touch.position);
    }
    if (touch.phase == TouchPhase::Move) return;
    Lift(*finger);
    _fingers.erase(finger);
}

void TouchRouter::DropLostTouches() {
    for (auto finger = _fingers.begin(); finger != _fingers.end();) {
        // Once a drag has begun, only its target matters; the control first pressed may vanish
        // without ending it.
        if (StillTakesTouches(finger->dragging ? finger->dragTarget : finger->pressed)) {
            ++finger;
            continue;
        }
        Leave(*finger);
        Lift(*finger);
        finger = _fingers.erase(finger);
    }
}

void TouchRouter::Press(const Touch& touch) {
    Object* control = _widgets.ControlAt(touch.position);
    if (!control || IsTaken(*control)) return;
    Object* dragTarget = NearestDragTarget(*control);
    // The press still goes through, but this finger cannot drag what another one holds.
    if (dragTarget && IsTaken(*dragTarget)) dragTarget = nullptr;
    const PointerEvent event{touch.finger, touch.position, Vec2(0), touch.position};
    _fingers.push_back({event, control, dragTarget});
    Tell(control, &PointerHandler::OnPointerDown, event);
}

void TouchRouter::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    // The exchange stores the new position and yields the old one, so moving from 100 to 130 gives
    // a delta of 30.
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0)) return;
    if (finger.pressed && !RectTransform::Of(*finger.pressed).Contains(position)) Leave(finger);
    if (!finger.dragTarget) return;

    if (!finger.dragging) {
        // A control that is its own drag target follows at once. Otherwise the finger must first
        // travel the slip distance from where it was pressed, 16.2 pixels on a screen 1080 high;
        // then the pressed control is left, so that scrolling does not click it.
        if (finger.dragTarget.Get() != finger.pressed.Get()) {
            if (glm::distance(position, event.pressPosition) < kSlip * ScreenSize().y) return;
            Leave(finger);
        }
        finger.dragging = true;
        Tell(finger.dragTarget, &DragHandler::OnDragBegan, event);
    }
    // The move that begins a drag also sends its first OnDrag, with the same delta.
    Tell(finger.dragTarget, &DragHandler::OnDrag, event);
}

void TouchRouter::Leave(Finger& finger) {
    // The exchange lets the exit event through only once per touch.
    if (!std::exchange(finger.left, true)) Tell(finger.pressed, &PointerHandler::OnPointerExit, finger.event);
}

void TouchRouter::Lift(Finger& finger) {
    // The drag ends before the pointer goes up, and a click comes last. Dragging a control that is
    // its own target still clicks if the finger never left it.
    if (finger.dragging) Tell(finger.dragTarget, &DragHandler::OnDragEnded, finger.event);
    Tell(finger.pressed, &PointerHandler::OnPointerUp, finger.event);
    if (!finger.left) Tell(finger.pressed, &PointerHandler::OnPointerClick, finger.event);
}

bool TouchRouter::IsTaken(Object& control) const {
    if (control.GetComponent<PointerHandler>()->TakesManyFingers()) return false;
    // A finger occupies both the control it pressed and its drag target, even before a drag
    // begins.
    return std::ranges::any_of(_fingers, [&control](const Finger& finger) {
        return finger.pressed.Get() == &control || finger.dragTarget.Get() == &control;
    });
}

}  // namespace keyhole::engine
