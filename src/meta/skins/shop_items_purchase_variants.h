#pragma once

#include "meta/skins/shop_config.h"

namespace keyhole::flow {
class PlayerDataStorage;
}
namespace keyhole::ui {
class ViewInteractionBlocker;
}

namespace keyhole::meta {

class IAdvertisingService;
class ShopDataStorage;
class ShopItemView;

struct PurchaseItemData {
    std::string Name;
    ItemCategory Category = ItemCategory::Hunter;
    const ShopItemData* Data = nullptr;
    Ref<ShopItemView> View;  ///< The one that asked, if any.
};

/// One way to pay for a skin.
class ShopItemsPurchaseVariant {
public:
    /// `succeeded`: a payment was made. `availableToUnlock`: the skin is owned now.
    using Finished = std::function<void(bool succeeded, bool availableToUnlock, const PurchaseItemData& data,
                                        std::string_view unlockType)>;

    virtual ~ShopItemsPurchaseVariant() = default;
    virtual void TryPurchase(const PurchaseItemData& data, Finished finished) = 0;
};

class ShopItemPurchaseByCurrency : public ShopItemsPurchaseVariant {
public:
    static constexpr std::string_view SkinUnlockType = "specific_currency";

    void Inject(engine::Injector& inject) { inject(_playerDataStorage, _shopDataStorage); }
    void TryPurchase(const PurchaseItemData& data, Finished finished) override;

private:
    flow::PlayerDataStorage* _playerDataStorage = nullptr;
    ShopDataStorage* _shopDataStorage = nullptr;
};

/// One rewarded ad a request, until the price is reached. When no ad starts, `finished` is never called.
class ShopItemPurchaseByAds : public ShopItemsPurchaseVariant {
public:
    static constexpr std::string_view SkinUnlockType = "specific_ads";
    static constexpr std::string_view AdPlacement = "unlock_shop_skin";

    void Inject(engine::Injector& inject) { inject(_shopDataStorage, _advertisingService); }
    void TryPurchase(const PurchaseItemData& data, Finished finished) override;
    void SetViewBlocker(Ref<ui::ViewInteractionBlocker> blocker) { _viewBlocker = blocker; }

private:
    /// Tells whether the skin is owned now.
    bool PurchaseByAds(const PurchaseItemData& data);
    void UnlockView();

    ShopDataStorage* _shopDataStorage = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    Ref<ui::ViewInteractionBlocker> _viewBlocker;
    Tween _unlockTween;
};

}  // namespace keyhole::meta
