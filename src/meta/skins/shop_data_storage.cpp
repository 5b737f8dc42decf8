/*
 * Keeps which skins are owned and selected, with one saved record per category. Initialize loads
 * each record, converts an older layout, matches it to the catalogue and indexes every skin by
 * name. The other methods find a skin through that index, and those that change something save the
 * whole category at once. Initialize must therefore run before anything else is asked of the
 * storage.
 */
#include "meta/skins/shop_data_storage.h"

#include "core/saving/data_saver.h"

namespace keyhole::meta {

namespace {

// The older list has no names, only positions, so each entry takes the name of the skin at its
// place in the catalogue. With 12 saved entries and 10 skins, the last two are dropped. Emptying
// the old list means the next load does not convert again.
void TransferDataFromObsoleteDataStorage(ShopStateData& state, const ShopItemsCollection& catalogue) {
    state.itemsUnlockData = std::exchange(state.itemsUnlockedInfo, {});
    state.itemsUnlockData.resize(std::min(state.itemsUnlockData.size(), catalogue.items.size()));
    for (std::size_t i = 0; i < state.itemsUnlockData.size(); ++i) {
        state.itemsUnlockData[i].name = catalogue.items[i].name;
    }
}

// Rebuilds the list in the catalogue's order, so that an entry's index equals the skin's id.
// Progress is matched by name and survives reordering; a new skin gets a fresh entry, and one that
// left the catalogue loses its entry.
void SyncActualDataWithSaved(ShopStateData& state, const ShopItemsCollection& catalogue) {
    const std::vector<ItemUnlockSaveData> saved = std::exchange(state.itemsUnlockData, {});
    for (const ShopItemData& skin : catalogue.items) {
        const auto found = std::ranges::find(saved, skin.name, &ItemUnlockSaveData::name);
        ItemUnlockSaveData entry = found == saved.end() ? ItemUnlockSaveData{skin.name} : *found;
        // The shop does not sell a free skin, so one that was saved as locked could never be had.
        if (skin.unlockShopItemCondition == UnlockShopItemCondition::Unlocked) {
            entry.unlockItemState = UnlockItemState::Purchased;
        }
        state.itemsUnlockData.push_back(std::move(entry));
    }
    // A selection that is empty or no longer in the catalogue is replaced by the first skin.
    if (std::ranges::count(catalogue.items, state.selectedItemName, &ShopItemData::name) == 0) {
        state.selectedItemName = catalogue[0].name;
    }
}

}  // namespace

void ShopDataStorage::Initialize() {
    for (const ShopCategoryData& data : _shopConfig->categoriesData) FillData(data.category, *data.itemsCollection);
}

// Writes the same record for every category in the older layout, without names, so loading it runs
// the conversion. The state in memory does not change until the records are loaded again.
void ShopDataStorage::CreateTestData() {
    constexpr std::array kOwned{true, true, false, true, true, false, true, true, true, true, false, false};
    ShopStateData state;
    for (const bool isOwned : kOwned) {
        state.itemsUnlockedInfo.push_back(
            {.unlockItemState = isOwned ? UnlockItemState::Purchased : UnlockItemState::Locked});
    }
    for (const ItemCategory category : engine::EnumValues<ItemCategory>()) {
        core::DataSaver::Save(engine::EnumName(category), state);
    }
}

void ShopDataStorage::FillData(ItemCategory category, const ShopItemsCollection& catalogue) {
    ShopStateData& state = _shopStateData[category];
    // Without a saved record this starts from an empty state, which the sync below fills from the
    // catalogue.
    state = core::DataSaver::Get<ShopStateData>(engine::EnumName(category)).value_or(ShopStateData());
    // The conversion has to come before the sync, which matches entries by the names it fills in.
    if (!state.itemsUnlockedInfo.empty()) TransferDataFromObsoleteDataStorage(state, catalogue);
    SyncActualDataWithSaved(state, catalogue);
    for (int id = 0; id < catalogue.Count(); ++id) {
        // The index keeps pointers into the list, so the list must not grow or be rebuilt
        // afterwards unless the index is filled again.
        _allItems[catalogue[id].name] = {&state.itemsUnlockData[id], id, category};
    }
    // Saved right away, so a converted or synced record replaces the old one even if the player
    // changes nothing.
    Save(category);
}

std::string ShopDataStorage::GetSelectedName(ItemCategory category) const {
    return _shopStateData.contains(category) ? _shopStateData.at(category).selectedItemName : "";
}

void ShopDataStorage::SaveSelectedItemIndex(ItemCategory category, std::string_view name) {
    const auto* item = Find(name);
    if (!item) return;
    // A skin of another category is refused, since its name would not be found in this category's
    // catalogue. Ownership is not checked here; the shop's controller tests it before selecting.
    if (item->Category != category) return Log::Error("\"{}\" is no {} skin", name, engine::EnumName(category));
    _shopStateData.at(category).selectedItemName = name;
    Save(category);
}

// An unknown name is logged by Find and counts as not owned.
bool ShopDataStorage::IsItemPurchased(std::string_view name) const {
    const auto* item = Find(name);
    return item && item->SaveData->unlockItemState == UnlockItemState::Purchased;
}

int ShopDataStorage::GetAdsWatchedCount(std::string_view name) const {
    const auto* item = Find(name);
    return item ? item->SaveData->adsWatchedCount : 0;
}

// Only the count changes. Reaching the price does not make the skin owned; that takes a call to
// PurchaseItem.
void ShopDataStorage::AddAdsWatchedCount(std::string_view name, int value) {
    if (const auto* item = Find(name)) {
        item->SaveData->adsWatchedCount += value;
        Save(item->Category);
    }
}

void ShopDataStorage::PurchaseItem(std::string_view name) {
    if (const auto* item = Find(name)) {
        item->SaveData->unlockItemState = UnlockItemState::Purchased;
        Save(item->Category);
    }
}

void ShopDataStorage::UnlockAll() {
    for (auto& [category, state] : _shopStateData) {
        for (ItemUnlockSaveData& entry : state.itemsUnlockData) entry.unlockItemState = UnlockItemState::Purchased;
        // One save per category is enough, as the record holds all of its skins.
        Save(category);
    }
}

// Gives -1 for an unknown name. GetShopItemData turns that into null, while indexing a collection
// with it throws.
int ShopDataStorage::GetIdByName(std::string_view name) const {
    const auto* item = Find(name);
    return item ? item->IndexInCollection : -1;
}

const ShopItemData* ShopDataStorage::GetShopItemData(ItemCategory category, int id) const {
    const ShopItemsCollection* catalogue = _shopConfig->Collection(category);
    // With 10 skins, ids 0 to 9 are valid; any other id, or an unlisted category, gives null.
    return catalogue && id >= 0 && id < catalogue->Count() ? &(*catalogue)[id] : nullptr;
}

const GameplaySkinData* ShopDataStorage::GetGameplaySkinData(ItemCategory category, int id) const {
    const ShopItemData* skin = GetShopItemData(category, id);
    return skin ? &skin->gameplaySkinData : nullptr;
}

int ShopDataStorage::Count(ItemCategory category) const {
    const ShopItemsCollection* catalogue = _shopConfig->Collection(category);
    return catalogue ? catalogue->Count() : 0;
}

// Looks the entry up by its name, so a copy of a saved entry works as well as the stored one.
std::optional<ItemCategory> ShopDataStorage::GetItemCategory(const ItemUnlockSaveData& saveData) const {
    const auto* item = Find(saveData.name);
    return item ? std::optional(item->Category) : std::nullopt;
}

// The common lookup behind the methods that take a name. The result is const, but the save data it
// points to is not, which is how callers change the stored state.
const ShopDataStorage::ItemUnlockStorageData* ShopDataStorage::Find(std::string_view name) const {
    const auto found = _allItems.find(name);
    if (found != _allItems.end()) return &found->second;
    Log::Error("There is no skin named \"{}\"", name);
    return nullptr;
}

void ShopDataStorage::Save(ItemCategory category) const {
    // Throws if the category was never loaded, because at() does not create a missing record.
    core::DataSaver::Save(engine::EnumName(category), _shopStateData.at(category));
}

}  // namespace keyhole::meta
