/*
 * Flips a switch on a click, tells the listeners and then animates the handle and colours to the
 * new side. Everything drawn comes from one number, 0 for off and 1 for on, which Show applies and
 * remembers.
 */
#include "ui/unwired/toggle_switch.h"

namespace keyhole::ui {

void ToggleSwitch::Fields(engine::FieldVisitor& field) {
    field("IsOn", IsOn);
    field("duration", duration);
    field("handleMoveBounds", handleMoveBounds);
    field("onColors", onColors);
    field("offColors", offColors);
    field.Required("backgroundImage", backgroundImage);
    field.Required("handleImage", handleImage);
}

void ToggleSwitch::OnPointerClick(const PointerEvent& /*event*/) {
    IsOn = !IsOn;
    onValueChanged.Raise(IsOn);
    const float target = IsOn ? 1 : 0;
    // A click in mid-slide covers just the distance left: with a duration of 0.2, going from 0.25
    // to 1 takes 0.15 seconds, so the speed stays the same.
    const float seconds = duration * std::abs(target - _currentAnimationTime);
    // Ends the old tween, so that two do not pull the handle in opposite directions.
    _animation.Kill();
    _animation = tween::Value(this, _currentAnimationTime, target, seconds, [this](float time) { Show(time); });
}

void ToggleSwitch::Show(float time) {
    _currentAnimationTime = time;
    engine::Transform& handle = handleImage->GetTransform();
    handle.SetLocalPosition({handleMoveBounds.Get(time), handle.LocalPosition().y, 0});
    handleImage->color = engine::Lerp(offColors.Handle, onColors.Handle, time);
    backgroundImage->color = engine::Lerp(offColors.Background, onColors.Background, time);
}

}  // namespace keyhole::ui
