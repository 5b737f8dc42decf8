/*
 * Chooses the way to pay from the skin's unlock condition, hands the request to it and passes the
 * result back to the caller. Skins that become owned are also reported to analytics, including
 * those granted directly without a payment here.
 */
#include "meta/skins/shop_items_purchaser.h"

#include "meta/skins/shop_data_storage.h"

namespace keyhole::meta {

namespace {

constexpr std::string_view kProgressionUnlockType = "progression_ads";

}  // namespace

void ShopItemsPurchaser::Inject(engine::Injector& inject) {
    // The two variants are plain members, so their dependencies arrive only because the injector
    // is passed on to them.
    inject(_shopDataStorage, _gameAnalyticsEvent);
    _byCurrency.Inject(inject);
    _byAds.Inject(inject);
}

void ShopItemsPurchaser::TryPurchaseItem(const PurchaseItemData& data, ResultCallback resultCallback) {
    ShopItemsPurchaseVariant* variant = VariantFor(data.Data->unlockShopItemCondition);
    if (!variant) return;
    // The lambda may run long after this call, once an ad ends, so the purchaser must outlive the
    // request.
    variant->TryPurchase(data, [this, resultCallback](bool succeeded, bool owned, const auto& item, auto unlockType) {
        resultCallback(owned, item.Name);
        // An ad that leaves the price unmet gives succeeded without owned: the caller still hears
        // of it, but no unlock is reported.
        if (succeeded && owned) SendAnalyticsPurchaseEvent(item, unlockType);
    });
}

void ShopItemsPurchaser::PurchaseItem(const PurchaseItemData& data) {
    _shopDataStorage->PurchaseItem(data.Name);
    SendAnalyticsPurchaseEvent(data, kProgressionUnlockType);
}

ShopItemsPurchaseVariant* ShopItemsPurchaser::VariantFor(UnlockShopItemCondition condition) {
    switch (condition) {
        case UnlockShopItemCondition::Currency: return &_byCurrency;
        case UnlockShopItemCondition::Ads: return &_byAds;
        default: return nullptr;
    }
}

void ShopItemsPurchaser::SendAnalyticsPurchaseEvent(const PurchaseItemData& data, std::string_view unlockType) const {
    _gameAnalyticsEvent->SkinUnlocked.Raise(
        {std::string(engine::EnumName(data.Category)), data.Data->name, std::string(unlockType)});
}

}  // namespace keyhole::meta
