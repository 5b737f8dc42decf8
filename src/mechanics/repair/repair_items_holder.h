#pragma once

#include <span>
#include <typeindex>

#include "mechanics/repair/repair_item.h"

namespace keyhole::mechanics {

/// The parent of a level's tasks. It chooses those in play and disables the rest; inactive ones do not count.
class RepairItemsHolder : public engine::Component {
public:
    /// Keeps that many at random, in the order of the tree.
    void SelectRandomItems(int count);
    /// Keeps the first item of each exact kind, in the order of the kinds.
    void SelectSpecificItems(std::span<const std::type_index> specificItemsTypes);
    template <class... Kinds>
    void SelectSpecificItems() {
        SelectSpecificItems(std::array{std::type_index(typeid(Kinds))...});
    }
    void DisableAll();

    /// How many the last random choice asked for, even when the level has fewer.
    int Count() const { return _maxLevelItems; }

    std::vector<Ref<RepairItem>> ItemsToRepair;

private:
    int _maxLevelItems = 0;
};

}  // namespace keyhole::mechanics
