#pragma once

#include "core/events/analytics_events.h"
#include "meta/skins/shop_items_purchase_variants.h"

namespace keyhole::meta {

struct SkinUnlockedEventData {
    std::string SkinType;
    std::string SkinName;
    std::string UnlockType;
};

/// Obtains a skin by its condition, and reports it when it becomes owned.
class ShopItemsPurchaser {
public:
    using ResultCallback = std::function<void(bool owned, const std::string& name)>;

    void Inject(engine::Injector& inject);

    void SetViewInteractionBlocker(Ref<ui::ViewInteractionBlocker> blocker) { _byAds.SetViewBlocker(blocker); }
    /// The callback is not called for a free skin, nor when no ad starts.
    void TryPurchaseItem(const PurchaseItemData& data, ResultCallback resultCallback);
    /// The victory progression's way: its ad has been watched already.
    void PurchaseItem(const PurchaseItemData& data);

private:
    ShopItemsPurchaseVariant* VariantFor(UnlockShopItemCondition condition);
    void SendAnalyticsPurchaseEvent(const PurchaseItemData& data, std::string_view unlockType) const;

    ShopDataStorage* _shopDataStorage = nullptr;
    core::GameAnalyticsEvents* _gameAnalyticsEvent = nullptr;
    ShopItemPurchaseByCurrency _byCurrency;
    ShopItemPurchaseByAds _byAds;
};

}  // namespace keyhole::meta
