/*
 * Folds a settings pop-up open and shut with one button, tracking the wanted side in `_isActive`.
 * Initialize has to run before the first click, because it fetches the animator that SettingsClick
 * uses unchecked.
 */
#include "flow/unwired/settings_ui.h"

#include "engine/animation/animator.h"

namespace keyhole::flow {

void SettingsUi::ButtonInfo::Fields(engine::FieldVisitor& field) {
    field("Image", Image);
    field("Icons", Icons);
}

void SettingsUi::Fields(engine::FieldVisitor& field) {
    field("soundButtonInfo", _soundButtonInfo);
    field("vibrationButtonInfo", _vibrationButtonInfo);
}

void SettingsUi::Initialize() {
    _animator = GetComponent<engine::Animator>();
}

void SettingsUi::SettingsClick() {
    constexpr engine::NameHash kOpen = "OpenSettings";
    constexpr engine::NameHash kClose = "CloseSettings";
    _isActive = !_isActive;
    // Read before Play below, which replaces the state that the starting point is worked out from.
    const auto state = _animator->CurrentState();
    const bool isFolding = state.name == kOpen || state.name == kClose;
    const float start = isFolding ? engine::Clamp01(1 - state.length * state.normalizedTime) : _isActive ? 0 : 1;
    _animator->Play(_isActive ? kOpen : kClose, 0, start);
}

void SettingsUi::ToMenu() {
    // Resets the flag without playing a fold, so the next click opens the settings.
    _isActive = false;
    _soundButtonInfo.Image->SetActive(false);
    _vibrationButtonInfo.Image->SetActive(false);
}

}  // namespace keyhole::flow
