#pragma once

#include "engine/widgets/widgets.h"
#include "ui/panels/panel.h"
#include "ui/round/power_up_buttons.h"

namespace keyhole::ui {

/// Offers a power-up for an ad before a round. Its skip button comes a moment late.
class StartGamePowerUpPanel : public ViewInteractionBlocker {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Initialize();

    void Show();
    void Hide();
    void Load(const std::vector<SetupPowerUpButtonModel>& models, std::function<void()> skipCallback);

    std::vector<Ref<PurchasePowerUpButton>> buttons;
    Ref<PlainButton> skipButton;

private:
    Tween _showSkipButtonTween;
};

}  // namespace keyhole::ui
