/*
 * Picks which of the tasks below it stay in play, lists them in ItemsToRepair and disables the
 * others. Nothing here enables a task again, so a later choice can't bring back one that was
 * dropped.
 */
#include "mechanics/repair/repair_items_holder.h"

#include "core/selection/random_indexes_list.h"

namespace keyhole::mechanics {

void RepairItemsHolder::SelectRandomItems(int count) {
    _maxLevelItems = count;
    const std::vector<RepairItem*> items = GetComponentsInChildren<RepairItem>();
    if (items.empty()) return;

    // Draws the items to drop, not those to keep: with 5 items and a count of 2, three are
    // disabled. A negative count acts as 0.
    core::RandomIndexesList undrawn(static_cast<int>(items.size()));
    while (undrawn.Count() > std::max(count, 0)) items[undrawn.Value()]->Disable();
    ItemsToRepair.clear();
    for (RepairItem* item : items) {
        if (item->availableForPlayer) ItemsToRepair.emplace_back(item);
    }
}

void RepairItemsHolder::SelectSpecificItems(std::span<const std::type_index> specificItemsTypes) {
    std::vector<RepairItem*> items = GetComponentsInChildren<RepairItem>();
    if (items.empty()) return;

    ItemsToRepair.clear();
    for (const std::type_index kind : specificItemsTypes) {
        const auto found = std::ranges::find_if(items, [kind](RepairItem* item) { return kind == typeid(*item); });
        if (found == items.end()) continue;
        ItemsToRepair.emplace_back(*found);
        // Taking the item out lets a kind that is listed twice claim a second item, and leaves
        // just the unchosen ones to disable.
        items.erase(found);
    }
    for (RepairItem* item : items) item->Disable();
}

void RepairItemsHolder::DisableAll() {
    // Those that a choice left out are disabled already.
    for (RepairItem* item : GetComponentsInChildren<RepairItem>()) item->Disable();
}

}  // namespace keyhole::mechanics
