#pragma once

#include "meta/shop/shop_item_view.h"

namespace keyhole::meta {

/// The grid of cards, which are its children. A skin without a card is ignored by every operation.
class ShopItemsHolder : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("itemTemplates", itemTemplates); }

    /// Replaces every card, and scrolls back to the first.
    void Load(const std::vector<LoadShopItemModel>& models, std::string_view selectedItemName);
    ShopItemView* GetItem(std::string_view itemName) const;

    void Select(std::string_view itemName) const;
    void Deselect(std::string_view itemName) const;
    void UpdateAdsWatchedCount(std::string_view itemName, const std::string& countText) const;
    void UpdateAvailabilityToPurchaseByCurrency(const std::vector<LoadShopItemModel>& models) const;

    std::vector<Template<ShopItemView>> itemTemplates;  ///< One for coins, which is the default, and one for ads.

private:
    const Template<ShopItemView>& TemplateFor(UnlockShopItemCondition condition) const;

    std::map<std::string, Ref<ShopItemView>, std::less<>> _items;
};

}  // namespace keyhole::meta
