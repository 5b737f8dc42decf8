/*
 * Runs a blackout transition in two halves and fades a background in from transparent. Both switch
 * their object on first; the transition also switches it off again when its routine ends.
 */
#include "ui/unwired/small_panels.h"

#include "engine/animation/animator.h"

namespace keyhole::ui {

void SharedPanel::Fields(engine::FieldVisitor& field) {
    Panel::Fields(field);
    field.Required("levelText", levelText);
}

void TransitionPanel::Fields(engine::FieldVisitor& field) {
    field.Required("animator", animator);
}

void TransitionPanel::Show(std::function<void()> blackoutCallback) {
    SetActive(true);
    StartRoutine(Play(std::move(blackoutCallback)));
}

Routine TransitionPanel::Play(std::function<void()> blackoutCallback) {
    // The length is read once, at the start. For a state of 1 second, the callback runs after
    // about 0.5 seconds and the panel goes off after about 1.
    const float half = animator->CurrentStateLength() / 2;
    co_await Seconds(half);
    // The callback may be empty. It runs before OnFade, so listeners find its work done.
    if (blackoutCallback) blackoutCallback();
    OnFade.Raise();
    co_await Seconds(half);
    SetActive(false);
}

void FadeBackground::Fields(engine::FieldVisitor& field) {
    field("fadeDuration", fadeDuration);
    field("targetValue", targetValue);
    field("easing", easing);
    field.Required("background", background);
}

Tween FadeBackground::Show() {
    SetActive(true);
    // Starts from zero alpha even if an earlier fade left the image visible.
    HideByAlpha();
    return background->Fade(targetValue, fadeDuration).SetEase(easing);
}

}  // namespace keyhole::ui
