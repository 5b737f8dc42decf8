/*
 * Counts down in a routine and turns the count into text and animations. Timer raises events and
 * knows nothing of the view; TextTimerPresenter subscribes to them while it is enabled and drives
 * the TextTimerView. Activated comes before the first Tick, so the view is shown before a number
 * is due.
 */
#include "ui/unwired/text_timer.h"

#include "engine/animation/animator.h"
#include "engine/widgets/label.h"

namespace keyhole::ui {

void Timer::Fields(engine::FieldVisitor& field) {
    field("tickDuration", tickDuration);
    field("timeToStart", timeToStart);
}

void Timer::Activate() {
    // Stops a count that is still running; without this, a second Activate would leave two counts
    // ticking.
    _timer.Stop();
    Activated.Raise(timeToStart);
    _timer = StartRoutine(Count());
}

void Timer::DeactivateWithCallback() {
    _timer.Stop();
    Deactivated.Raise();
}

Routine Timer::Count() {
    // With a timeToStart of 3 and a tickDuration of 1, it ticks 3, 2, 1 at about 0, 1 and 2
    // seconds and finishes at 3. At zero or less it finishes without a tick or a wait.
    for (int left = timeToStart; left > 0; --left) {
        Tick.Raise(left);
        co_await Seconds(tickDuration);
    }
    Finished.Raise();
}

void TextTimerView::Fields(engine::FieldVisitor& field) {
    field.Required("text", text);
    field.Required("animator", animator);
}

void TextTimerView::UpdateText(std::string value) {
    text->text = std::move(value);
}

void TextTimerView::PlayAnimation(bool final) {
    animator->Play(final ? engine::NameHash("GoTextShow") : engine::NameHash("CounterShow"));
}

void TextTimerPresenter::Fields(engine::FieldVisitor& field) {
    field("finishText", finishText);
    field("delayAfterFinish", delayAfterFinish);
    field.Required("timer", timer);
    field.Required("view", view);
}

void TextTimerPresenter::OnEnabled() {
    _subscriptions += timer->Activated.Subscribe([this](int) {
        view->UpdateText("");
        view->Show();
    });
    _subscriptions += timer->Tick.Subscribe([this](int value) { StartRoutine(ShowTick(value)); });
    _subscriptions += timer->Finished.Subscribe([this] { StartRoutine(ShowFinish()); });
    _subscriptions += timer->Deactivated.Subscribe([this] {
        // Ends a pending ShowTick or ShowFinish, which would otherwise still change the text or
        // hide the view later on.
        StopAllRoutines();
        view->Hide();
    });
}

Routine TextTimerPresenter::ShowTick(int value) {
    view->PlayAnimation(false);
    // The number changes a frame after the animation is started, not together with it.
    co_await NextFrame();
    view->UpdateText(std::to_string(value));
}

Routine TextTimerPresenter::ShowFinish() {
    view->UpdateText(finishText);
    view->PlayAnimation(true);
    // Keeps the last text on screen for a while before the view is hidden.
    co_await Seconds(delayAfterFinish);
    view->Hide();
}

}  // namespace keyhole::ui
