/*
 * Holds the skip button back with a tween each time the panel is shown, and pairs power-up buttons
 * with models by position.
 */
#include "ui/panels/start_game_power_up_panel.h"

namespace keyhole::ui {

namespace {

constexpr float kSkipDelay = 1;

}  // namespace

void StartGamePowerUpPanel::Fields(engine::FieldVisitor& field) {
    field("buttons", buttons);
    field.Required("skipButton", skipButton);
}

void StartGamePowerUpPanel::Initialize() {
    for (const auto& button : buttons) button->Initialize();
}

void StartGamePowerUpPanel::Show() {
    SetActive(true);
    skipButton->SetActive(false);
    // A timer left from an earlier Show could otherwise bring the button out too early.
    _showSkipButtonTween.Kill();
    _showSkipButtonTween = tween::After(this, kSkipDelay, [this] { skipButton->SetActive(true); });
}

void StartGamePowerUpPanel::Hide() {
    _showSkipButtonTween.Kill();
    SetActive(false);
}

void StartGamePowerUpPanel::Load(const std::vector<SetupPowerUpButtonModel>& models,
                                 std::function<void()> skipCallback) {
    skipButton->SetClickHandler(std::move(skipCallback));
    // The shorter list sets the count: with 3 buttons and 2 models, the third button keeps what it
    // had.
    for (std::size_t i = 0; i < std::min(buttons.size(), models.size()); ++i) buttons[i]->Setup(models[i]);
}

}  // namespace keyhole::ui
