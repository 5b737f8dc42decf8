#pragma once

#include "core/values/ranges.h"
#include "meta/skins/shop_config.h"

namespace keyhole::meta {

struct ItemToUnlockProgressionData {
    int Id = 0;                    ///< The skin's place in its catalogue.
    core::FloatRange Progression;  ///< The bar's fill before and after, 0..1.
    int Victories = 0;             ///< Those counted toward it, this one included.
    int VictoriesNeeded = 0;
};

/// How many victories each progression skin needs: 3 for a side's first, and 5 more for each one after it.
class UnlockItemsProgressionStorage {
public:
    void Inject(engine::Injector& inject);

    /// 0 for a skin that victories do not hold back.
    int GetUnlockLevel(ItemCategory category, std::string_view itemName) const;
    /// The skin that those victories work toward; none past the last.
    std::optional<ItemToUnlockProgressionData> GetItemToUnlockData(ItemCategory category, int levelsCompleted,
                                                                   bool levelJustPassed) const;
    bool HasItemToUnlock(ItemCategory category, int levelsCompleted, bool isLevelJustPassed) const;

private:
    struct UnlockItemData {
        int Id;
        std::string Name;
        int UnlockLevel;
    };

    void FillUnlockData(const ShopCategoryData& data);

    std::array<std::vector<UnlockItemData>, engine::kEnumCount<ItemCategory>> _itemsUnlockLevel;
};

}  // namespace keyhole::meta
