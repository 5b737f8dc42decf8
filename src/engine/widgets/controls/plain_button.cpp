/*
 * Handles presses and clicks for the simple controls: a button squashes its face, a toggle shows
 * its checkmark, and a trigger passes clicks to plain handlers.
 */
#include "engine/widgets/controls/plain_button.h"

namespace keyhole::engine {

namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kSquashSeconds = 0.1f;

}  // namespace

void PlainButton::Fields(FieldVisitor& field) {
    field("interactable", interactable);
    field("face", face);
}

void PlainButton::SetClickHandler(std::function<void()> handler) {
    Clicked.Clear();
    // An empty handler just leaves the button without one.
    if (handler) AddClickHandler(std::move(handler));
}

void PlainButton::OnPointerDown(const PointerEvent& /*event*/) {
    Squash(kPressedScale);
}

void PlainButton::OnPointerExit(const PointerEvent& /*event*/) {
    Squash(1);
}

void PlainButton::OnPointerUp(const PointerEvent& /*event*/) {
    Squash(1);
}

void PlainButton::Squash(float scale) {
    if (!face) return;
    // Two tweens on one scale would overwrite each other. The new one starts from the current
    // scale, even halfway through a squash.
    _squash.Kill();
    // Real time keeps it moving when game time stands still, and KillAll cannot leave the face
    // squashed.
    _squash = tween::Scale(*face, scale, kSquashSeconds).SetRealTime().OutliveKillAll();
}

void Toggle::Fields(FieldVisitor& field) {
    field("isOn", _isOn);
    field("interactable", interactable);
    field("checkmark", checkmark);
}

void Toggle::SetIsOn(bool isOn) {
    const bool changed = std::exchange(_isOn, isOn) != isOn;
    ShowState();
    // Raised only on a change, and after the checkmark is updated.
    if (changed) ValueChanged.Raise(isOn);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(_isOn);
}

void EventTrigger::AddClickHandler(std::function<void()> handler) {
    PointerClick.Add(this, [handler = std::move(handler)](const PointerEvent&) { handler(); });
}

void EventTrigger::SetClickHandler(std::function<void()> handler) {
    // Replaces the press and release listeners too, not just the clicks.
    PointerDown.Clear();
    PointerUp.Clear();
    PointerClick.Clear();
    if (handler) AddClickHandler(std::move(handler));
}

}  // namespace keyhole::engine
