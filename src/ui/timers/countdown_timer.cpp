/*
 * Counts down in whole seconds, shows each value through a separate view and raises Finished at
 * the end. Activate stops a running count, restores the default colour and starts the Count
 * routine, which ends in Finish.
 */
#include "ui/timers/countdown_timer.h"

#include "core/audio/audio_controller.h"
#include "engine/widgets/label.h"

namespace keyhole::ui {

void CountdownTimerView::Fields(engine::FieldVisitor& field) {
    field.Required("valueText", valueText);
    field("animate", animate);
    field("maxScale", maxScale);
    field("scaleDuration", scaleDuration);
    field("scaleEase", scaleEase);
}

void CountdownTimerView::UpdateText(std::string value) {
    valueText->text = std::move(value);
    if (!animate) return;
    // The old shrink must not go on writing the scale that is reset next.
    _scaling.Kill();
    valueText->GetTransform().SetLocalScale(Vec3(maxScale));
    _scaling = tween::Scale(valueText->GetTransform(), 1, scaleDuration).SetEase(scaleEase);
}

void CountdownTimerView::UpdateColor(Color color) {
    valueText->color = color;
}

void CountdownTimer::Fields(engine::FieldVisitor& field) {
    field("time", time);
    field("nearFinishValue", nearFinishValue);
    field("defaultColor", defaultColor);
    field("nearFinishColor", nearFinishColor);
    field.Required("view", view);
    field("isTickSound", isTickSound);
}

void CountdownTimer::Activate(int duration, TimeFormat timeFormat) {
    Deactivate();
    view->UpdateColor(defaultColor);
    // Nothing to count: it finishes at once, with no text shown.
    if (duration <= 0) return Finish();
    _tick = StartRoutine(Count(duration, std::move(timeFormat)));
}

Routine CountdownTimer::Count(int value, TimeFormat timeFormat) {
    // Each wait runs to a whole second from the start, so that the frames' overshoots do not add up.
    for (float due = Time::Now() + 1; value > 0; ++due) {
        // The value drops before it is shown, so a count of 3 shows 2, 1 and 0. A nearFinishValue
        // of 3 would therefore not be met.
        if (--value == nearFinishValue) {
            view->UpdateColor(nearFinishColor);
            if (isTickSound) core::AudioController::Instance->PlayTimerSound(true);
        }
        view->UpdateText(timeFormat(value));
        // If a wait due at 11.0 resumes at 11.02, the next one lasts 0.98 seconds.
        co_await Seconds(due - Time::Now());
    }
    Finish();
}

void CountdownTimer::Finish() {
    Finished.Raise();
    if (isTickSound) core::AudioController::Instance->PlayTimerSound(false);
}

}  // namespace keyhole::ui
