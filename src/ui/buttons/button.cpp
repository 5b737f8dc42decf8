/*
 * Turns pointer events into a press state, animations and one click. A press arms the button, and
 * a release runs the handler only if the pointer has not left in between, since leaving clears the
 * press. The lock has no flag of its own: it is read back from the canvas group's takesTouches, so
 * the group has to exist before the button is locked, unlocked or enabled.
 */
#include "ui/buttons/button.h"

#include "core/audio/audio_controller.h"
#include "core/haptics/vibrations_event_channel.h"
#include "engine/animation/animator.h"
#include "engine/scene/assembler.h"

namespace keyhole::ui {

namespace {

constexpr float kBadgeSmallest = 0.85f;
constexpr float kBadgeShrinkSeconds = 0.8f;
constexpr float kBadgeGrowSeconds = 0.5f;

}  // namespace

void Button::Fields(engine::FieldVisitor& field) {
    field("lockedAlpha", lockedAlpha);
    field("canvasGroup", canvasGroup);
    field("animator", animator);
}

void Button::Expand(engine::Assembler& assembler) {
    Widget::Expand(assembler);
    animator = GetComponent<engine::Animator>();
    canvasGroup = GetComponent<CanvasGroup>();
    // Added when the object has none, because the lock code uses the group without a null check.
    if (!canvasGroup) canvasGroup = &assembler.AddComponent<CanvasGroup>(GetObject());
}

void Button::Inject(engine::Injector& inject) {
    inject.Optional(_vibrationsEvent);
}

void Button::OnEnabled() {
    // Play skips an inactive object, so a button that was locked while hidden gets its disabled
    // look here.
    if (!canvasGroup->takesTouches) AnimateDisabled();
}

void Button::Lock() {
    canvasGroup->takesTouches = false;
    canvasGroup->alpha = lockedAlpha;
    // Forgets a press under way, so that its release no longer clicks.
    _state = ButtonState::Idle;
    AnimateDisabled();
}

void Button::Unlock() {
    canvasGroup->takesTouches = true;
    canvasGroup->alpha = 1;
    AnimateIdle();
}

void Button::AnimateDown() {
    Play("Down");
}

void Button::AnimateUp() {
    Play("Up");
}

void Button::AnimateIdle() {
    Play("Idle");
}

void Button::AnimateDisabled() {
    Play("Disabled");
}

void Button::Play(engine::NameHash state) {
    // A hidden button starts afresh when it is shown.
    if (animator && animator->GetObject().IsActive()) animator->Play(state);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    AnimateDown();
    _state = ButtonState::Pressed;
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    // The exchange clears the press and tests the old state in one step; a pointer that leaves
    // without having pressed plays nothing.
    if (std::exchange(_state, ButtonState::Idle) == ButtonState::Pressed) AnimateUp();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // The state is Idle again before the handler runs, so whatever the handler does to the button
    // starts from a finished press.
    if (std::exchange(_state, ButtonState::Idle) != ButtonState::Pressed) return;
    AnimateUp();
    // A copy, since the handler may replace itself.
    if (const auto action = _clickAction) action();
    if (_vibrationsEvent) _vibrationsEvent->Vibrate.Raise(core::HapticType::LightImpact);
    if (core::AudioController::Instance) core::AudioController::Instance->PlayClickSound();
}

void ButtonWithIndicator::Fields(engine::FieldVisitor& field) {
    Button::Fields(field);
    field.Required("availabilityIndicator", availabilityIndicator);
}

void AvailabilityIndicator::OnEnabled() {
    // Hiding kills the tween at whatever scale it had reached, so each showing starts again from
    // full size.
    GetTransform().SetLocalScale(Vec3(1));
    _animation =
        tween::Sequence(this)
            .Append(tween::Scale(GetTransform(), kBadgeSmallest, kBadgeShrinkSeconds).SetEase(Ease::EaseInSine))
            .Append(tween::Scale(GetTransform(), 1, kBadgeGrowSeconds).SetEase(Ease::EaseOutSine))
            .SetLoops(Tween::kForever);
}

}  // namespace keyhole::ui
