#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::engine {
class Animator;
}
namespace keyhole::core {
struct VibrationsEventChannel;
}

namespace keyhole::ui {

enum class ButtonState { Idle, Pressed };

/// The game's button: it animates, clicks on release with a pulse and a sound, and can be locked.
class Button : public engine::Widget, public engine::PointerHandler {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    /// Replaces the one handler.
    void SetClickHandler(std::function<void()> clickAction) { _clickAction = std::move(clickAction); }
    /// Dims it and lets touches pass. The lock outlasts hiding.
    void Lock();
    void Unlock();

    void AnimateDown();
    void AnimateUp();
    void AnimateIdle();
    void AnimateDisabled();
    /// Changes its look alone.
    void Deactivate() { AnimateDisabled(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    float lockedAlpha = 0.3f;
    Ref<CanvasGroup> canvasGroup;  ///< Both are by default those of its own object.
    Ref<engine::Animator> animator;

protected:
    void Expand(engine::Assembler& assembler) override;
    void OnEnabled() override;

private:
    void Play(engine::NameHash state);

    ButtonState _state = ButtonState::Idle;
    std::function<void()> _clickAction;
    core::VibrationsEventChannel* _vibrationsEvent = nullptr;
};

/// A button with a badge.
class ButtonWithIndicator : public Button {
public:
    void Fields(engine::FieldVisitor& field) override;

    void ShowAvailabilityIndicator(bool isAvailable) { availabilityIndicator->SetActive(isAvailable); }

    Ref<engine::Object> availabilityIndicator;
};

/// Makes a badge pulse while it is shown.
class AvailabilityIndicator : public engine::Component {
private:
    void OnEnabled() override;
    void OnDisabled() override { _animation.Kill(); }

    Tween _animation;
};

}  // namespace keyhole::ui
