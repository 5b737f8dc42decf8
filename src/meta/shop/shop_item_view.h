/*
 * Defines a skin's card and the model that fills it. The controller builds the models, and the
 * holder picks a card type for each by comparing UnlockCondition, then calls Load. The base class
 * handles the looks, and the subclasses differ in how they react to the wallet and to ads.
 */
#pragma once

#include "engine/widgets/widgets.h"
#include "meta/skins/shop_config.h"

namespace keyhole::ui {
class Button;
}

namespace keyhole::meta {

struct LoadShopItemModel {
    int Id = 0;
    Sprite Icon;
    // The member shares its type's name, so the type is written with its namespace to keep the two
    // apart.
    meta::UnlockShopItemCondition UnlockShopItemCondition = meta::UnlockShopItemCondition::Unlocked;
    bool IsPurchased = false;
    bool AvailableToPurchase = true;  ///< False only when the wallet can't pay for it.
    // When false, the card shows the level hint and the price is left out.
    bool IsAvailableByProgression = true;
    // Holds victories, watched ads or a coin price, depending on why the skin is locked. An owned
    // card does not show it.
    std::string LockText;
    std::function<void(const std::string&)> ClickHandler;
    std::string Name;
    // Together with IsPurchased being false, this makes the holder create no card at all.
    bool ShowAfterUnlock = false;
};

/// One look of a skin's card: locked, owned or selected.
class ShopItemStateView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("iconImage", iconImage); }

    Ref<Image> iconImage;
};

/// The line under a skin's icon that says what a touch does.
class ShopItemActionHintView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("text", text); }

    Ref<Label> text;
};

/// A skin's card in the shop. Its object takes the skin's name.
class ShopItemView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    // The holder asks the templates for this value, so each concrete card must name the condition
    // it serves.
    virtual UnlockShopItemCondition UnlockCondition() const = 0;
    // Does nothing by default, so a change in the wallet can be sent to every card without
    // checking its type.
    virtual void UpdateAvailableToPurchase(bool /*isAvailableToPurchase*/) {}

    void Load(const LoadShopItemModel& model);
    void Lock(const LoadShopItemModel& model);
    void LockByLevelProgression(const std::string& lockText);
    void LockByType(const std::string& lockText, bool isAvailableToPurchase);
    void SwitchToPurchased();
    void SwitchToSelected();
    // Changes only the text and not which hint is visible, so it has no effect on the look of an
    // owned card.
    void UpdatePurchaseText(const std::string& purchaseText) { purchaseAction->text->text = purchaseText; }
    void UpdateTextColor(bool isAvailableToPurchase);
    void HideAll();

    Ref<ui::Button> button;
    Ref<ShopItemStateView> lockedState;
    Ref<ShopItemStateView> purchasedState;
    Ref<ShopItemStateView> selectedState;
    Ref<ShopItemActionHintView> levelLockedAction;
    Ref<ShopItemActionHintView> purchaseAction;
    Ref<ShopItemActionHintView> equipAction;
    int Id = 0;
    std::string Name;
};

// A card paid for in coins: its price is white while the wallet covers it and red otherwise.
class ShopCurrencyItemView : public ShopItemView {
public:
    UnlockShopItemCondition UnlockCondition() const override { return UnlockShopItemCondition::Currency; }
    void UpdateAvailableToPurchase(bool isAvailableToPurchase) override { UpdateTextColor(isAvailableToPurchase); }
};

class ShopAdsItemView : public ShopItemView {
public:
    void Fields(engine::FieldVisitor& field) override {
        // The base fields have to be read as well, or the button and the looks would stay unset.
        ShopItemView::Fields(field);
        field("adsNotReady", adsNotReady);
    }

    UnlockShopItemCondition UnlockCondition() const override { return UnlockShopItemCondition::Ads; }
    void ShowAdsNotReady() {
        // The notice is an optional field, so a card may come without one.
        if (adsNotReady) adsNotReady->SetActive(true);
    }

    Ref<engine::Object> adsNotReady;
};

}  // namespace keyhole::meta
