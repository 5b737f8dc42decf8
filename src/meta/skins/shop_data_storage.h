#pragma once

#include "meta/skins/shop_config.h"

namespace keyhole::meta {

enum class UnlockItemState { Locked, UnlockedForPurchase, Purchased };

struct ItemUnlockSaveData {
    /// Far beyond any price, and far from overflowing.
    static constexpr int kMostAdsWatched = 1'000'000;

    void Fields(engine::FieldVisitor& field) {
        field("name", name);
        field("unlockItemState", unlockItemState);
        field("adsWatchedCount", adsWatchedCount, 0, kMostAdsWatched);
    }

    std::string name;
    UnlockItemState unlockItemState = UnlockItemState::Locked;
    int adsWatchedCount = 0;
};

/// The saved record of one category.
struct ShopStateData {
    void Fields(engine::FieldVisitor& field) {
        field("selectedItemName", selectedItemName);
        field("itemsUnlockedInfo", itemsUnlockedInfo);
        field("itemsUnlockData", itemsUnlockData);
    }

    std::string selectedItemName;
    std::vector<ItemUnlockSaveData> itemsUnlockedInfo;  ///< An older form, without names; emptied once it is read.
    std::vector<ItemUnlockSaveData> itemsUnlockData;    ///< One for each skin, in the catalogue's order.
};

/// Which skins are owned and selected. Every change is saved at once. A name that is not in the catalogue is a logged
/// error and changes nothing.
class ShopDataStorage {
public:
    void Inject(engine::Injector& inject) { inject(_shopConfig); }
    /// Loads the records and brings them in step with the catalogue.
    void Initialize();
    /// For trying the migration: overwrites both saved records with one of the older form.
    static void CreateTestData();

    std::string GetSelectedName(ItemCategory category) const;
    void SaveSelectedItemIndex(ItemCategory category, std::string_view name);

    bool IsItemPurchased(std::string_view name) const;
    int GetAdsWatchedCount(std::string_view name) const;
    void AddAdsWatchedCount(std::string_view name, int value);
    void PurchaseItem(std::string_view name);
    void UnlockAll();

    /// -1 for an unknown name.
    int GetIdByName(std::string_view name) const;
    /// None for an unknown category or id.
    const ShopItemData* GetShopItemData(ItemCategory category, int id) const;
    const GameplaySkinData* GetGameplaySkinData(ItemCategory category, int id) const;
    int Count(ItemCategory category) const;
    std::optional<ItemCategory> GetItemCategory(const ItemUnlockSaveData& saveData) const;

private:
    struct ItemUnlockStorageData {
        ItemUnlockSaveData* SaveData;  ///< In its category's record.
        int IndexInCollection;
        ItemCategory Category;
    };

    void FillData(ItemCategory category, const ShopItemsCollection& catalogue);
    const ItemUnlockStorageData* Find(std::string_view name) const;
    void Save(ItemCategory category) const;

    const ShopConfig* _shopConfig = nullptr;
    std::map<ItemCategory, ShopStateData> _shopStateData;
    std::map<std::string, ItemUnlockStorageData, std::less<>> _allItems;
};

}  // namespace keyhole::meta
