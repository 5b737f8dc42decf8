/*
 * Creates the cards of one category and finds them again by skin name. Load fills the map that all
 * later updates go through, so an update for a name without a card simply does nothing.
 */
#include "meta/shop/shop_items_holder.h"

namespace keyhole::meta {

void ShopItemsHolder::Load(const std::vector<LoadShopItemModel>& models, std::string_view selectedItemName) {
    for (const auto& [name, view] : std::exchange(_items, {})) view->GetObject().Destroy();
    for (const LoadShopItemModel& model : models) {
        // An unowned skin of this kind gets no card, and GetItem returns null for it.
        if (model.ShowAfterUnlock && !model.IsPurchased) continue;
        ShopItemView* view = TemplateFor(model.UnlockShopItemCondition).Instantiate(&GetTransform());
        view->Load(model);
        // Names are the keys, so they have to be unique; ShopConfig checks this.
        _items[model.Name] = view;
    }
    // Selection comes after loading, because Load leaves an owned card in its purchased look.
    Select(selectedItemName);
    RectTransform::Of(GetObject()).SetAnchoredPosition({0, 0});
}

ShopItemView* ShopItemsHolder::GetItem(std::string_view itemName) const {
    const auto found = _items.find(itemName);
    return found == _items.end() ? nullptr : found->second.Get();
}

void ShopItemsHolder::Select(std::string_view itemName) const {
    if (ShopItemView* view = GetItem(itemName)) view->SwitchToSelected();
}

void ShopItemsHolder::Deselect(std::string_view itemName) const {
    if (ShopItemView* view = GetItem(itemName)) view->SwitchToPurchased();
}

void ShopItemsHolder::UpdateAdsWatchedCount(std::string_view itemName, const std::string& countText) const {
    if (ShopItemView* view = GetItem(itemName)) view->UpdatePurchaseText(countText);
}

void ShopItemsHolder::UpdateAvailabilityToPurchaseByCurrency(const std::vector<LoadShopItemModel>& models) const {
    for (const LoadShopItemModel& model : models) {
        if (ShopItemView* view = GetItem(model.Name)) view->UpdateAvailableToPurchase(model.AvailableToPurchase);
    }
}

const Template<ShopItemView>& ShopItemsHolder::TemplateFor(UnlockShopItemCondition condition) const {
    // The exact condition is tried on all templates before coins are. With one coin and one ad
    // template, an Unlocked skin matches neither at first and gets the coin card on the second
    // pass.
    for (const UnlockShopItemCondition wanted : {condition, UnlockShopItemCondition::Currency}) {
        for (const auto& itemTemplate : itemTemplates) {
            if (itemTemplate->UnlockCondition() == wanted) return itemTemplate;
        }
    }
    // Reached when there is no coin template either; an empty list throws here.
    return itemTemplates.at(0);
}

}  // namespace keyhole::meta
