/*
 * Works out at which victory count each progression skin unlocks, and which skin a given count is
 * working toward. Inject builds one list per category in catalogue order, with rising totals. The
 * queries walk that list from the start, so its order must be kept.
 */
#include "meta/progression/unlock_items_progression_storage.h"

namespace keyhole::meta {

namespace {

/// The last step repeats.
constexpr std::array kStepsToUnlock{3, 5};

}  // namespace

void UnlockItemsProgressionStorage::Inject(engine::Injector& inject) {
    const ShopConfig* config = nullptr;
    inject(config);
    if (!config) return;
    for (const ShopCategoryData& data : config->categoriesData) FillUnlockData(data);
}

void UnlockItemsProgressionStorage::FillUnlockData(const ShopCategoryData& data) {
    auto& items = _itemsUnlockLevel[static_cast<int>(data.category)];
    int victories = 0;
    for (int id = 0; id < data.itemsCollection->Count(); ++id) {
        const ShopItemData& skin = (*data.itemsCollection)[id];
        if (!skin.unlockByProgression) continue;
        // The list's size before the push picks the step, so three skins get steps of 3, 5 and 5
        // and unlock at 3, 8 and 13 victories.
        victories += kStepsToUnlock[std::min(items.size(), kStepsToUnlock.size() - 1)];
        items.push_back({id, skin.name, victories});
    }
}

int UnlockItemsProgressionStorage::GetUnlockLevel(ItemCategory category, std::string_view itemName) const {
    for (const UnlockItemData& item : _itemsUnlockLevel[static_cast<int>(category)]) {
        if (item.Name == itemName) return item.UnlockLevel;
    }
    // Skins without unlockByProgression are not in the list, and neither are unknown names, so
    // both give 0.
    return 0;
}

std::optional<ItemToUnlockProgressionData> UnlockItemsProgressionStorage::GetItemToUnlockData(
    ItemCategory category, int levelsCompleted, bool levelJustPassed) const {
    const int after = std::max(levelsCompleted, 0);
    // The search uses the count before the latest victory, so the skin that this victory completes
    // is still found. With 3 victories and a level just passed, before is 2 and the first skin
    // fills from 2/3 to 1; without the flag, the second skin is returned at 0 of 5.
    const int before = levelJustPassed ? std::max(after - 1, 0) : after;
    int previousLevel = 0;
    for (const UnlockItemData& item : _itemsUnlockLevel[static_cast<int>(category)]) {
        if (before < item.UnlockLevel) {
            const auto fill = [&](int victories) {
                // Measured from the previous skin's level: going from 3 to 4 victories fills the
                // second skin from 0 to 1/5. Steps are positive, so the divisor is never zero.
                return static_cast<float>(victories - previousLevel) /
                       static_cast<float>(item.UnlockLevel - previousLevel);
            };
            return ItemToUnlockProgressionData{
                item.Id, {fill(before), fill(after)}, after - previousLevel, item.UnlockLevel - previousLevel};
        }
        previousLevel = item.UnlockLevel;
    }
    return std::nullopt;
}

bool UnlockItemsProgressionStorage::HasItemToUnlock(ItemCategory category, int levelsCompleted,
                                                    bool isLevelJustPassed) const {
    return GetItemToUnlockData(category, levelsCompleted, isLevelJustPassed).has_value();
}

}  // namespace keyhole::meta
