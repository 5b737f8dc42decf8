/*
 * Drives the shop screen from the saved progress. At start it makes a tab for each configured
 * category and loads the open one, which refreshes the tabs, the cards and the model on the stage.
 * A touch on a card either selects an owned skin or passes an unowned one to the purchaser, whose
 * answer returns through HandlePurchaseResult. Ownership and selection live in the storage, and
 * the views are brought in line after each change. Card and skin lookups go through
 * _selectedCategory, so the catalogue has to list that category.
 */
#include "meta/shop/shop_controller.h"

#include "flow/levels/scenes_loader.h"
#include "flow/progress/levels_progression_storage.h"
#include "flow/states/game_states_manager.h"
#include "flow/wallet/player_data_storage.h"
#include "meta/progression/unlock_items_progression_storage.h"
#include "meta/shop/shop_items_holder.h"
#include "meta/shop/shop_player_presentation.h"
#include "meta/shop/shop_tabs.h"
#include "meta/skins/shop_data_storage.h"
#include "meta/skins/shop_items_purchaser.h"
#include "ui/buttons/button.h"
#include "ui/panels/panel.h"
#include "ui/round/consumable_counter_view.h"

namespace keyhole::meta {

using Condition = UnlockShopItemCondition;

void ShopController::Fields(engine::FieldVisitor& field) {
    field.Required("playerPresentation", playerPresentation);
    field.Required("tabsHolder", tabsHolder);
    field.Required("itemsHolder", itemsHolder);
    field.Required("backButton", backButton);
    field.Required("viewInteractionBlocker", viewInteractionBlocker);
    field.Required("currencyCounterView", currencyCounterView);
    field.Required("keysCounterView", keysCounterView);
    field.Required("canvas", canvas);
}

void ShopController::Inject(engine::Injector& inject) {
    inject(_unlockItemsProgressionStorage, _levelsProgressionStorage, _gameStatesManager, _config, _scenesLoader,
           _playerDataStorage, _shopDataStorage, _itemsPurchaser);
}

void ShopController::OnCreated() {
    backButton->SetClickHandler([this] { BackToMenu(); });
    currencyCounterView->Initialize();
    keysCounterView->Initialize();
    _playerDataStorage->UpdateValues();
    _itemsPurchaser->SetViewInteractionBlocker(viewInteractionBlocker);
}

void ShopController::OnStart() {
    std::vector<LoadTabButtonData> tabs;
    tabs.reserve(_config->categoriesData.size());
    for (const ShopCategoryData& data : _config->categoriesData) {
        tabs.push_back({data.tabName, [this](ItemCategory category) { SelectTab(category); }, data.category});
    }
    // The tabs are loaded before LoadCategory, because that call marks the open tab by comparing
    // the category each button received here.
    tabsHolder->Load(tabs);
    LoadCategory();
}

void ShopController::SelectTab(ItemCategory category) {
    // The new category is stored before LoadCategory reads it. A touch on the tab that is already
    // open gets the same value back, so nothing is rebuilt.
    if (std::exchange(_selectedCategory, category) != category) LoadCategory();
}

void ShopController::LoadCategory() {
    tabsHolder->Select(_selectedCategory);
    itemsHolder->Load(CreateLoadShopItemModels(), SelectedItemName());
    playerPresentation->Show(SkinNamed(SelectedItemName()));
}

std::vector<LoadShopItemModel> ShopController::CreateLoadShopItemModels() {
    // The balance is read once per pass, so every card is judged against the same number of coins.
    // The models are a snapshot and must be built again after coins are spent.
    const int coins = _playerDataStorage->GetValue(mechanics::ConsumableType::Coins);
    std::vector<LoadShopItemModel> models;
    for (const ShopItemData& skin : _config->Collection(_selectedCategory)->items) {
        // Only a coin price can make a skin unaffordable: with 250 coins a price of 300 gives
        // false and a price of 250 gives true. Ad and free skins always give true here.
        const Condition condition = skin.unlockShopItemCondition;
        // The size before the push is the skin's position in the collection, so the first model
        // gets 0 and ids match the catalogue.
        models.push_back({.Id = static_cast<int>(models.size()),
                          .Icon = skin.shopIcon,
                          .UnlockShopItemCondition = condition,
                          .IsPurchased = _shopDataStorage->IsItemPurchased(skin.name),
                          .AvailableToPurchase = condition != Condition::Currency || coins >= skin.unlockPrice,
                          .IsAvailableByProgression = IsAvailableByProgression(skin),
                          .LockText = SetupPriceText(skin),
                          .ClickHandler = [this](const std::string& name) { ClickItemHandler(name); },
                          .Name = skin.name,
                          .ShowAfterUnlock = skin.showAfterUnlock});
    }
    return models;
}

// The level comes first, since a skin held back by progression shows the victories it needs
// whatever its price is. After that, an ad skin with 2 of 5 ads watched reads "2/5", and a price
// of 300 reads "300".
std::string ShopController::SetupPriceText(const ShopItemData& skin) const {
    if (!IsAvailableByProgression(skin)) {
        return fmt::format("赢得{}", _unlockItemsProgressionStorage->GetUnlockLevel(_selectedCategory, skin.name));
    }
    if (skin.unlockShopItemCondition == Condition::Ads) {
        return fmt::format("{}/{}", _shopDataStorage->GetAdsWatchedCount(skin.name), skin.unlockPrice);
    }
    return std::to_string(skin.unlockPrice);
}

// The comparison includes the limit: an unlock level of 5 is met by 5 completed levels and not by
// 4. Levels are counted for the open category only.
bool ShopController::IsAvailableByProgression(const ShopItemData& skin) const {
    return !skin.unlockByProgression ||
           _levelsProgressionStorage->GetLevelsCompletedCount(_selectedCategory) >=
               _unlockItemsProgressionStorage->GetUnlockLevel(_selectedCategory, skin.name);
}

void ShopController::ClickItemHandler(const std::string& name) {
    if (viewInteractionBlocker->IsLocked()) return;
    if (_shopDataStorage->IsItemPurchased(name)) {
        // Touching the selected skin again does nothing, so its model is not rebuilt and its pop
        // does not replay.
        if (name != SelectedItemName()) SelectItem(name);
    } else if (const ShopItemData& skin = SkinNamed(name); IsAvailableByProgression(skin)) {
        // An ad may outlast the scene.
        _itemsPurchaser->TryPurchaseItem({name, _selectedCategory, &skin, itemsHolder->GetItem(name)},
                                         [self = Ref(this)](bool owned, const std::string& purchased) {
                                             if (self) self->HandlePurchaseResult(owned, purchased);
                                         });
    }
}

void ShopController::HandlePurchaseResult(bool owned, const std::string& name) {
    // The player may have changed tabs before the answer came, and then the name has no card.
    // Leaving here also keeps SkinNamed from using the skin's id on another category's collection.
    if (!itemsHolder->GetItem(name)) return;
    // Without ownership only the text can have changed, for example from "1/3" to "2/3" after an
    // ad.
    if (!owned) return itemsHolder->UpdateAdsWatchedCount(name, SetupPriceText(SkinNamed(name)));
    playerPresentation->PlayPurchaseEffect();
    SelectItem(name);
    // The purchase may have lowered the balance, so the remaining coin cards need their colours
    // worked out again.
    itemsHolder->UpdateAvailabilityToPurchaseByCurrency(CreateLoadShopItemModels());
}

void ShopController::SelectItem(const std::string& name) {
    // This must run before the save, because SelectedItemName reads the storage. Afterwards it
    // would name the new skin, and the old card would keep its selected look.
    itemsHolder->Deselect(SelectedItemName());
    _shopDataStorage->SaveSelectedItemIndex(_selectedCategory, name);
    itemsHolder->Select(name);
    playerPresentation->Show(SkinNamed(name));
}

void ShopController::BackToMenu() {
    if (viewInteractionBlocker->IsLocked()) return;
    canvas->SetEnabled(false);
    // From here on, further touches on the cards or the back button are ignored while the scene
    // unloads.
    viewInteractionBlocker->Lock();
    // The callback keeps the manager's pointer and not the controller, which goes away with the
    // scene.
    _scenesLoader->UnloadScene(ShopSceneName, [states = _gameStatesManager] { states->ToLobby(); });
}

std::string ShopController::SelectedItemName() const {
    return _shopDataStorage->GetSelectedName(_selectedCategory);
}

// The name must belong to the open category, as an id is only a position in its own collection. An
// unknown name gives -1, which the collection's bounds check answers with an exception. The
// reference points into the catalogue and not to a copy, so a purchase request can carry its
// address.
const ShopItemData& ShopController::SkinNamed(std::string_view name) const {
    return (*_config->Collection(_selectedCategory))[_shopDataStorage->GetIdByName(name)];
}

}  // namespace keyhole::meta
