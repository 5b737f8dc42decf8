/*
 * Handles the row of category tabs. A touch shows the tab as active and reports its category to
 * the callback, and the owner then calls Select to bring the other tabs in line.
 */
#include "meta/shop/shop_tabs.h"

#include "ui/buttons/button.h"

namespace keyhole::meta {

void ShopTabButton::Fields(engine::FieldVisitor& field) {
    field.Required("button", button);
    field.Required("activatedComponents", activatedComponents);
    field.Required("deactivatedComponents", deactivatedComponents);
}

void ShopTabButton::Load(const LoadTabButtonData& data) {
    Category = data.Category;
    activatedComponents.text->text = deactivatedComponents.text->text = data.TabName;
    _activateCallback = data.ActivationHandler;
    // A touch passes false, so it notifies, unlike a selection made from code.
    button->SetClickHandler([this] { Activate(false); });
}

void ShopTabButton::Activate(bool withoutNotify) {
    Show(true);
    if (!withoutNotify && _activateCallback) _activateCallback(Category);
}

void ShopTabButton::Show(bool isActivated) {
    activatedComponents.button->SetActive(isActivated);
    deactivatedComponents.button->SetActive(!isActivated);
}

void ShopTabsHolder::Load(const std::vector<LoadTabButtonData>& tabs) {
    const std::vector<ShopTabButton*> buttons = GetComponentsInChildren<ShopTabButton>(true);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Tabs are matched to buttons by position: with three buttons and two categories, the
        // third button is hidden. There must be at least as many buttons as categories for all to
        // appear.
        buttons[i]->SetActive(i < tabs.size());
        if (i < tabs.size()) buttons[i]->Load(tabs[i]);
    }
}

void ShopTabsHolder::Select(ItemCategory category) {
    for (ShopTabButton* tab : GetComponentsInChildren<ShopTabButton>()) {
        if (tab->Category == category) {
            // The caller already knows the category, so the callback is not run again.
            tab->Activate(true);
        } else {
            tab->Deactivate();
        }
    }
}

}  // namespace keyhole::meta
