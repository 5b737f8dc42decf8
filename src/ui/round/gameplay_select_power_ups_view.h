#pragma once

#include "ui/round/power_up_buttons.h"

namespace keyhole::ui {

/// The round's power-up buttons, and the backdrop with which their tutorial singles one out.
class GameplaySelectPowerUpsView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(const std::vector<SetupPowerUpButtonModel>& models);
    void UpdateButton(int index, int count) { buttons.at(index)->UpdateCount(count); }
    void ShowBackgroundWithButton(int index, const std::string& description);
    void HideBackground();
    void ShowButton(int stepIndex) { buttons.at(stepIndex)->SetActive(true); }
    void ShowAllButtons();
    void HideAllButtons();

    std::vector<Ref<SelectPowerUpButton>> buttons;
    Ref<engine::Object> background;
    std::vector<Ref<engine::Label>> descriptionTexts;
};

}  // namespace keyhole::ui
