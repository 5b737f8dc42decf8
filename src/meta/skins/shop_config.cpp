/*
 * Reads the skin catalogue and checks the rules that the shop and the saved data rely on: no empty
 * collection, no category listed twice and no repeated skin name. Lookups by category go through
 * Collection.
 */
#include "meta/skins/shop_config.h"

#include <set>

namespace keyhole::meta {

void GameplaySkinData::Fields(engine::FieldVisitor& field) {
    field("skinName", skinName);
    field("skin", skin);
    field("hands", hands);
    field("footprintColor", footprintColor);
}

void ShopItemData::Fields(engine::FieldVisitor& field) {
    field.Required("name", name);
    field("shopIcon", shopIcon);
    field("presentationObject", presentationObject);
    field("unlockShopItemCondition", unlockShopItemCondition);
    field("unlockByProgression", unlockByProgression);
    field("unlockPrice", unlockPrice);
    field("showAfterUnlock", showAfterUnlock);
    // Both icons start as the shop icon, and the next two optional reads may replace them. This
    // has to stay after shopIcon is read and before those reads.
    unlockedProgressionIcon = lockedProgressionIcon = shopIcon;
    field("unlockedProgressionIcon", unlockedProgressionIcon);
    field("lockedProgressionIcon", lockedProgressionIcon);
    field("gameplaySkinData", gameplaySkinData);
    field.Check(unlockPrice >= 0, "has a negative price");
}

void ShopItemsCollection::Fields(engine::FieldVisitor& field) {
    field("items", items);
    // The storage falls back to the first skin when the saved selection is unknown, so there must
    // be one.
    field.Check(!items.empty(), "needs at least one skin");
}

void ShopCategoryData::Fields(engine::FieldVisitor& field) {
    field("category", category);
    field("tabName", tabName);
    field.Required("itemsCollection", itemsCollection);
}

void ShopConfig::Fields(engine::FieldVisitor& field) {
    field("categoriesData", categoriesData);
    // One set serves all categories, because the storage finds a skin by its name alone.
    std::set<std::string_view> names;
    for (const ShopCategoryData& data : categoriesData) {
        // Collection returns the first entry of a category, so a second entry with another
        // collection differs from it and fails. A repeat of the same collection is caught by the
        // names below.
        field.Check(Collection(data.category) == data.itemsCollection, "lists a category twice");
        for (const ShopItemData& skin : data.itemsCollection->items) {
            field.Check(names.insert(skin.name).second, "has two skins named " + skin.name);
        }
    }
}

const ShopItemsCollection* ShopConfig::Collection(ItemCategory category) const {
    const auto found = std::ranges::find(categoriesData, category, &ShopCategoryData::category);
    // An unlisted category gives null, which the caller has to handle before using the result.
    return found == categoriesData.end() ? nullptr : found->itemsCollection.Get();
}

}  // namespace keyhole::meta
