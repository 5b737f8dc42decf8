/*
 * Shows an on or off state by which of two objects is active, and stores no value of its own. A
 * click leaves the look as it is unless the handler calls SetState.
 */
#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

class ToggleBase : public engine::Widget {
public:
    // Does nothing unless a subclass overrides it, which SimpleToggle does not.
    virtual void Toggle() {}
    virtual void SetState(bool isOn) = 0;
};

/// Shows one of two looks. Its click handler decides the new state.
class SimpleToggle : public ToggleBase, public engine::PointerHandler {
public:
    void Fields(engine::FieldVisitor& field) override {
        field.Required("on", on);
        field.Required("off", off);
    }

    void SetState(bool isOn) override {
        on->SetActive(isOn);
        off->SetActive(!isOn);
    }
    void SetClickHandler(std::function<void()> clickHandler) { _clickHandler = std::move(clickHandler); }

    void OnPointerClick(const PointerEvent& /*event*/) override {
        // Without a handler a click has no effect.
        if (_clickHandler) _clickHandler();
    }

    Ref<engine::Object> on;
    Ref<engine::Object> off;

private:
    std::function<void()> _clickHandler;
};

}  // namespace keyhole::ui
