/*
 * Joins the victory count of one category with the progression storage and the shop catalogue.
 * Setup chooses the category, Load stores the item in progress, and the presentation, fill range
 * and purchase are then taken from that stored item. HasItems asks the storage directly and leaves
 * the stored item alone.
 */
#include "meta/progression/unlock_item_controller.h"

#include "flow/progress/levels_progression_storage.h"
#include "meta/skins/shop_items_purchaser.h"

namespace keyhole::meta {

bool UnlockItemController::HasItems(bool levelJustPassed) const {
    return _unlockItemsProgressionStorage->HasItemToUnlock(_selectedCategory, Victories(), levelJustPassed);
}

void UnlockItemController::Load(bool levelJustPassed) {
    _currentItem = _unlockItemsProgressionStorage->GetItemToUnlockData(_selectedCategory, Victories(), levelJustPassed);
}

UnlockItemPresentation UnlockItemController::Presentation() const {
    if (!_currentItem) return {};
    const ShopItemData& skin = CurrentSkin();
    // The bar starts at the fill before the latest victory, while the victory count already
    // includes it.
    return {skin.unlockedProgressionIcon, skin.lockedProgressionIcon, _currentItem->Progression.min,
            _currentItem->Victories, _currentItem->VictoriesNeeded};
}

core::FloatRange UnlockItemController::UpdateFillData() const {
    return _currentItem ? _currentItem->Progression : core::FloatRange();
}

void UnlockItemController::UnlockSkin() {
    if (_currentItem) _itemsPurchaser->PurchaseItem({CurrentSkin().name, _selectedCategory, &CurrentSkin()});
}

int UnlockItemController::Victories() const {
    return _levelsProgressionStorage->GetLevelsCompletedCount(_selectedCategory);
}

// Needs a loaded item, which the callers check. The Id is an index into the selected category's
// collection, so Load must be repeated after Setup changes the category.
const ShopItemData& UnlockItemController::CurrentSkin() const {
    return (*_config->Collection(_selectedCategory))[_currentItem->Id];
}

}  // namespace keyhole::meta
