#pragma once

#include "engine/widgets/sprite.h"
#include "meta/progression/unlock_items_progression_storage.h"

namespace keyhole::flow {
class LevelsProgressionStorage;
}

namespace keyhole::meta {

class ShopItemsPurchaser;

struct UnlockItemPresentation {
    engine::Sprite fill;
    engine::Sprite background;
    float currentFillAmount = 0;
    int victories = 0;  ///< Counted toward it, of `victoriesNeeded`.
    int victoriesNeeded = 0;
};

/// The progression skin that the side just played is working toward.
class UnlockItemController {
public:
    void Inject(engine::Injector& inject) {
        inject(_config, _unlockItemsProgressionStorage, _levelsProgressionStorage, _itemsPurchaser);
    }

    void Setup(characters::UnitRole role) { _selectedCategory = ToItemCategory(role); }
    bool HasItems(bool levelJustPassed) const;
    /// Finds the skin that the three operations below are about. With none, they give nothing and do nothing.
    void Load(bool levelJustPassed);

    UnlockItemPresentation Presentation() const;
    core::FloatRange UpdateFillData() const;
    void UnlockSkin();

private:
    int Victories() const;
    const ShopItemData& CurrentSkin() const;

    const ShopConfig* _config = nullptr;
    UnlockItemsProgressionStorage* _unlockItemsProgressionStorage = nullptr;
    flow::LevelsProgressionStorage* _levelsProgressionStorage = nullptr;
    ShopItemsPurchaser* _itemsPurchaser = nullptr;
    ItemCategory _selectedCategory = ItemCategory::Hunter;
    std::optional<ItemToUnlockProgressionData> _currentItem;
};

}  // namespace keyhole::meta
