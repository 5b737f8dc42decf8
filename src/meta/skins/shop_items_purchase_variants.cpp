/*
 * Pays for a skin with coins or with rewarded ads, and reports the outcome through the callback.
 * Coins settle within the call, while an ad settles later, when the advertising service answers.
 * Both ways end in the same skin storage, which marks the skin as purchased.
 */
#include "meta/skins/shop_items_purchase_variants.h"

#include "core/saving/data_saver.h"
#include "flow/wallet/player_data_storage.h"
#include "meta/ads/advertising_service.h"
#include "meta/shop/shop_item_view.h"
#include "meta/skins/shop_data_storage.h"
#include "ui/panels/panel.h"

namespace keyhole::meta {

namespace {

/// Covers the moment between the request and the ad taking the screen.
constexpr float kLockSeconds = 1;

}  // namespace

void ShopItemPurchaseByCurrency::TryPurchase(const PurchaseItemData& data, Finished finished) {
    // The guard lives until the function returns, so the spending, the purchase and the callback
    // all happen within it.
    const core::DataSaver::Together together;
    const bool isPaid = _playerDataStorage->TryConsume(mechanics::ConsumableType::Coins, data.Data->unlockPrice);
    if (isPaid) _shopDataStorage->PurchaseItem(data.Name);
    finished(isPaid, isPaid, data, SkinUnlockType);
}

void ShopItemPurchaseByAds::TryPurchase(const PurchaseItemData& data, Finished finished) {
    // The answer comes after this call may have returned, so it keeps its own copy of the data;
    // the item behind the Data pointer must still exist then.
    const auto answer = [this, data, finished](bool rewarded) {
        UnlockView();
        finished(rewarded, rewarded && PurchaseByAds(data), data, SkinUnlockType);
    };
    if (!_advertisingService->TryShowRewarded(answer, AdPlacement)) {
        if (auto* view = dynamic_cast<ShopAdsItemView*>(data.View.Get())) view->ShowAdsNotReady();
    } else if (_viewBlocker) {
        _viewBlocker->Lock();
        _unlockTween = tween::After(_viewBlocker, kLockSeconds, [this] { UnlockView(); });
    }
}

bool ShopItemPurchaseByAds::PurchaseByAds(const PurchaseItemData& data) {
    const core::DataSaver::Together together;
    _shopDataStorage->AddAdsWatchedCount(data.Name, 1);
    // The count already includes this ad: with a price of 3 and 2 ads saved, this one makes 3 and
    // the skin is bought.
    const bool isPaid = _shopDataStorage->GetAdsWatchedCount(data.Name) >= data.Data->unlockPrice;
    if (isPaid) _shopDataStorage->PurchaseItem(data.Name);
    return isPaid;
}

void ShopItemPurchaseByAds::UnlockView() {
    _unlockTween.Kill();
    if (_viewBlocker) _viewBlocker->Unlock();
}

}  // namespace keyhole::meta
