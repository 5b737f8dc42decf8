/*
 * Declares the component that ties the shop's cards, tabs and stage to the saved progress. Its
 * views come from the scene through Fields and its services through Inject; OnCreated and OnStart
 * then use both. The private methods all work on the one category that is open.
 */
#pragma once

#include "meta/shop/shop_item_view.h"

namespace keyhole::flow {
class GameStatesManager;
class LevelsProgressionStorage;
class PlayerDataStorage;
class ScenesLoader;
}  // namespace keyhole::flow
namespace keyhole::ui {
class ConsumableCounterView;
class ViewInteractionBlocker;
}  // namespace keyhole::ui

namespace keyhole::meta {

class ShopDataStorage;
class ShopItemsHolder;
class ShopItemsPurchaser;
class ShopPlayerPresentation;
class ShopTabsHolder;
class UnlockItemsProgressionStorage;

/// Runs the shop's scene: a touch on a skin selects it when it is owned, and otherwise tries to obtain it.
class ShopController : public engine::Component {
public:
    // BackToMenu unloads the scene by this name, so it has to match the scene's own.
    static constexpr const char* ShopSceneName = "Shop";

    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    Ref<ShopPlayerPresentation> playerPresentation;
    Ref<ShopTabsHolder> tabsHolder;
    Ref<ShopItemsHolder> itemsHolder;
    Ref<ui::Button> backButton;
    Ref<ui::ViewInteractionBlocker> viewInteractionBlocker;
    Ref<ui::ConsumableCounterView> currencyCounterView;
    Ref<ui::ConsumableCounterView> keysCounterView;
    Ref<Canvas> canvas;

private:
    void OnCreated() override;
    void OnStart() override;

    void SelectTab(ItemCategory category);
    void LoadCategory();
    // Reads the wallet and the saved state anew on each call, in the catalogue's order.
    std::vector<LoadShopItemModel> CreateLoadShopItemModels();
    std::string SetupPriceText(const ShopItemData& skin) const;
    bool IsAvailableByProgression(const ShopItemData& skin) const;

    void ClickItemHandler(const std::string& name);
    // Called when the purchaser answers, possibly after the card it concerns has been replaced.
    void HandlePurchaseResult(bool owned, const std::string& name);
    void SelectItem(const std::string& name);
    void BackToMenu();

    // Empty when the storage holds no record for the open category.
    std::string SelectedItemName() const;
    const ShopItemData& SkinNamed(std::string_view name) const;

    // Inject fills these pointers, and the controller does not delete them. They are null until
    // then, so nothing that uses them may run earlier.
    UnlockItemsProgressionStorage* _unlockItemsProgressionStorage = nullptr;
    flow::LevelsProgressionStorage* _levelsProgressionStorage = nullptr;
    flow::GameStatesManager* _gameStatesManager = nullptr;
    const ShopConfig* _config = nullptr;
    flow::ScenesLoader* _scenesLoader = nullptr;
    flow::PlayerDataStorage* _playerDataStorage = nullptr;
    ShopDataStorage* _shopDataStorage = nullptr;
    ShopItemsPurchaser* _itemsPurchaser = nullptr;
    // The category shown first, since OnStart loads it without waiting for a touch on a tab.
    ItemCategory _selectedCategory = ItemCategory::Hunter;
};

}  // namespace keyhole::meta
