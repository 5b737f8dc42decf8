#pragma once

#include "engine/events/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace keyhole::engine {

/// Keeps touches from whatever lies behind its rectangle.
class TouchBlocker : public Widget, public PointerHandler {
public:
    bool IsInteractable() const override { return false; }
};

/// A button that clicks when the finger lifts on it, and squashes its `face` while held.
class PlainButton : public Widget, public PointerHandler {
public:
    void Fields(FieldVisitor& field) override;

    void AddClickHandler(std::function<void()> handler) { Clicked.Add(this, std::move(handler)); }
    /// Removes every other handler first.
    void SetClickHandler(std::function<void()> handler);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& /*event*/) override { Clicked.Raise(); }
    bool IsInteractable() const override { return interactable; }

    Event<> Clicked;
    bool interactable = true;
    Ref<Transform> face;

private:
    void Squash(float scale);

    Tween _squash;
};

/// A check box: a click flips it, and `checkmark` is shown while it is on.
class Toggle : public Widget, public PointerHandler {
public:
    void Fields(FieldVisitor& field) override;

    bool IsOn() const { return _isOn; }
    /// Raises ValueChanged when that changes it.
    void SetIsOn(bool isOn);

    void OnPointerClick(const PointerEvent& /*event*/) override { SetIsOn(!_isOn); }
    bool IsInteractable() const override { return interactable; }

    Event<bool> ValueChanged;
    bool interactable = true;
    Ref<Object> checkmark;

private:
    void OnStart() override { ShowState(); }
    void ShowState();

    bool _isOn = false;
};

/// Passes its rectangle's pointer events on to listeners.
class EventTrigger : public Widget, public PointerHandler {
public:
    void AddClickHandler(std::function<void()> handler);
    /// Removes every listener of every kind first.
    void SetClickHandler(std::function<void()> handler);

    void OnPointerDown(const PointerEvent& event) override { PointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { PointerClick.Raise(event); }

    Event<const PointerEvent&> PointerDown;
    Event<const PointerEvent&> PointerUp;
    Event<const PointerEvent&> PointerClick;
};

}  // namespace keyhole::engine
