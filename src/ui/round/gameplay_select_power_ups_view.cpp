/*
 * Fills the power-up buttons from models and stages tutorial steps on them, where one index picks
 * the button, its description and the backdrop's place among its siblings. HideBackground ends a
 * step but leaves the buttons' visibility as it was.
 */
#include "ui/round/gameplay_select_power_ups_view.h"

#include "engine/widgets/widgets.h"

namespace keyhole::ui {

void GameplaySelectPowerUpsView::Fields(engine::FieldVisitor& field) {
    field("buttons", buttons);
    field("background", background);
    field("descriptionTexts", descriptionTexts);
}

void GameplaySelectPowerUpsView::Load(const std::vector<SetupPowerUpButtonModel>& models) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Models match buttons by position. With fewer models than buttons at() throws; surplus
        // models are ignored.
        const SetupPowerUpButtonModel& model = models.at(i);
        buttons[i]->Setup(model.Icon, model.Count, model.ClickCallback);
    }
}

void GameplaySelectPowerUpsView::ShowBackgroundWithButton(int index, const std::string& description) {
    // The checked access comes first, so a bad index throws before anything is shown.
    descriptionTexts.at(index)->text = description;
    descriptionTexts[index]->SetActive(true);
    // The buttons before this one lie under the backdrop.
    background->GetTransform().SetSiblingIndex(index);
    background->SetActive(true);
    ShowButton(index);
}

void GameplaySelectPowerUpsView::HideBackground() {
    background->SetActive(false);
    for (const auto& label : descriptionTexts) label->SetActive(false);
}

void GameplaySelectPowerUpsView::ShowAllButtons() {
    for (const auto& button : buttons) button->SetActive(true);
}

void GameplaySelectPowerUpsView::HideAllButtons() {
    for (const auto& button : buttons) button->SetActive(false);
}

}  // namespace keyhole::ui
