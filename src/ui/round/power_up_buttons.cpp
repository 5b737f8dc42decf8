/*
 * Sets up power-up buttons, whose lock follows from the count they are given. A select button's
 * Setup passes the count through UpdateCount, which writes the number and locks at zero or below;
 * the purchase button's own Setup takes a model, shows a description and leaves the lock alone.
 */
#include "ui/round/power_up_buttons.h"

#include "engine/widgets/widgets.h"
#include "ui/buttons/ads_button.h"

namespace keyhole::ui {

namespace {

constexpr float kLockedAlpha = 0.4f;

}  // namespace

void SelectPowerUpButton::Fields(engine::FieldVisitor& field) {
    field("iconImage", iconImage);
    field("countText", countText);
    field("button", button);
    field("canvasGroup", canvasGroup);
}

void SelectPowerUpButton::Setup(engine::Sprite icon, int count, std::function<void()> clickCallback) {
    AddClickCallback(std::move(clickCallback));
    iconImage->sprite = std::move(icon);
    UpdateCount(count);
}

void SelectPowerUpButton::UpdateCount(int count) {
    // The count label is optional, but the lock has to be updated without it too.
    if (countText) countText->text = std::to_string(count);
    UpdateLockState(count);
}

void SelectPowerUpButton::AddClickCallback(std::function<void()> callback) {
    button->SetClickHandler(std::move(callback));
}

void SelectPowerUpButton::SetLocked(bool locked) {
    canvasGroup->alpha = locked ? kLockedAlpha : 1;
    canvasGroup->interactable = !locked;
}

void PurchasePowerUpButton::Fields(engine::FieldVisitor& field) {
    SelectPowerUpButton::Fields(field);
    field("descriptionText", descriptionText);
}

void PurchasePowerUpButton::Initialize() {
    // The field is typed as a plain Button, so a cast is needed to reach AdsButton's Initialize; a
    // button of another type would give null here.
    Ref(dynamic_cast<AdsButton*>(button.Get()))->Initialize();
}

void PurchasePowerUpButton::Setup(const SetupPowerUpButtonModel& model) {
    AddClickCallback(model.ClickCallback);
    iconImage->sprite = model.Icon;
    descriptionText->text = model.Description;
}

}  // namespace keyhole::ui
