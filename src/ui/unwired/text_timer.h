/*
 * Declares a countdown, the view that displays it and the presenter between them. A count can end
 * in three ways: it runs out and raises Finished, it is stopped silently by Deactivate, or it is
 * stopped by DeactivateWithCallback, which raises Deactivated.
 */
#pragma once

#include "core/routines/activatable.h"
#include "engine/engine.h"

namespace keyhole::engine {
class Animator;
class Label;
}  // namespace keyhole::engine

namespace keyhole::ui {

/// Ticks `timeToStart`, ..., 1, and finishes one step later.
class Timer : public engine::Component, public core::IActivatable {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Activate() override;
    // Raises no event, so a presenter leaves its view as it is.
    void Deactivate() override { _timer.Stop(); }
    void DeactivateWithCallback();

    // Carries timeToStart.
    Event<int> Activated;
    Event<int> Tick;
    Event<> Finished;
    Event<> Deactivated;
    float tickDuration = 1;
    int timeToStart = 0;

private:
    Routine Count();

    // The running count, kept so that it can be stopped or replaced.
    RoutineHandle _timer;
};

class TextTimerView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void UpdateText(std::string value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    // Picks between the animation for the last text and the one for a number.
    void PlayAnimation(bool final);

    Ref<engine::Label> text;
    Ref<engine::Animator> animator;
};

/// Shows a Timer's ticks, and a last text when it has finished.
class TextTimerPresenter : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    std::string finishText;
    float delayAfterFinish = 0;
    Ref<Timer> timer;
    Ref<TextTimerView> view;

private:
    void OnEnabled() override;
    // Pairs with OnEnabled; without it, each time the component was enabled again the handlers
    // would be added once more.
    void OnDisabled() override { _subscriptions.Clear(); }
    Routine ShowTick(int value);
    Routine ShowFinish();

    Subscriptions _subscriptions;
};

}  // namespace keyhole::ui
