/*
 * Switches a skin's card between its looks. Load fills the card once and chooses the owned or the
 * locked look; the selected look is applied afterwards from outside. Each switch hides everything
 * first and then shows its own parts, so the looks can follow one another in any order.
 */
#include "meta/shop/shop_item_view.h"

#include "ui/buttons/button.h"

namespace keyhole::meta {

namespace {

constexpr Color kUnaffordable{1, 0, 0, 1};

}  // namespace

void ShopItemView::Fields(engine::FieldVisitor& field) {
    field.Required("button", button);
    field.Required("lockedState", lockedState);
    field.Required("purchasedState", purchasedState);
    field.Required("selectedState", selectedState);
    field.Required("levelLockedAction", levelLockedAction);
    field.Required("purchaseAction", purchaseAction);
    field.Required("equipAction", equipAction);
}

void ShopItemView::Load(const LoadShopItemModel& model) {
    Id = model.Id;
    Name = model.Name;
    GetObject().SetName(Name);
    // The handler is copied, so the card does not depend on the model after loading. Name is read
    // from the card at the moment of the touch.
    button->SetClickHandler([this, handler = model.ClickHandler] { handler(Name); });
    // All three looks get the icon now, so later switches need no model.
    for (const auto& state : {lockedState, purchasedState, selectedState}) state->iconImage->sprite = model.Icon;
    if (model.IsPurchased) {
        SwitchToPurchased();
    } else {
        Lock(model);
    }
}

void ShopItemView::Lock(const LoadShopItemModel& model) {
    HideAll();
    lockedState->SetActive(true);
    // A level that is still missing outranks the price, so only one of the two hints is shown.
    if (model.IsAvailableByProgression) {
        LockByType(model.LockText, model.AvailableToPurchase);
    } else {
        LockByLevelProgression(model.LockText);
    }
}

void ShopItemView::LockByLevelProgression(const std::string& lockText) {
    levelLockedAction->SetActive(true);
    levelLockedAction->text->text = lockText;
}

void ShopItemView::LockByType(const std::string& lockText, bool isAvailableToPurchase) {
    purchaseAction->SetActive(true);
    UpdatePurchaseText(lockText);
    // This is a virtual call: a coin card colours its price, while the base version leaves the
    // text as it is.
    UpdateAvailableToPurchase(isAvailableToPurchase);
}

void ShopItemView::SwitchToPurchased() {
    HideAll();
    purchasedState->SetActive(true);
    equipAction->SetActive(true);
}

void ShopItemView::SwitchToSelected() {
    HideAll();
    selectedState->SetActive(true);
}

void ShopItemView::UpdateTextColor(bool isAvailableToPurchase) {
    purchaseAction->text->color = isAvailableToPurchase ? engine::kWhite : kUnaffordable;
}

// Without this reset, a card that was just bought would show its locked and owned looks together.
void ShopItemView::HideAll() {
    for (const auto& state : {lockedState, purchasedState, selectedState}) state->SetActive(false);
    for (const auto& hint : {levelLockedAction, purchaseAction, equipAction}) hint->SetActive(false);
}

}  // namespace keyhole::meta
