#pragma once

#include "characters/units/victim_skin_name.h"
#include "engine/engine.h"
#include "engine/widgets/sprite.h"
#include "meta/skins/item_category.h"

namespace keyhole::characters {
class Hands;
}

namespace keyhole::meta {

enum class UnlockShopItemCondition { Unlocked, Currency, Ads };

/// What a skin looks like in a round.
struct GameplaySkinData {
    void Fields(engine::FieldVisitor& field);

    characters::VictimSkinName skinName = characters::VictimSkinName::Black;
    Template<> skin;
    Template<characters::Hands> hands;
    Color footprintColor;
};

struct ShopItemData {
    void Fields(engine::FieldVisitor& field);

    std::string name;  ///< Its key in saved records, analytics and gifts; unique across the categories.
    engine::Sprite shopIcon;
    Template<> presentationObject;  ///< The model that the shop shows.
    UnlockShopItemCondition unlockShopItemCondition = UnlockShopItemCondition::Unlocked;
    bool unlockByProgression = false;  ///< Also held back until enough victories are won.
    int unlockPrice = 0;               ///< In coins or in rewarded ads.
    bool showAfterUnlock = false;      ///< The shop lists it only once it is owned.
    /// The fill and the background of the progression's bar; the shop icon where they are left out.
    engine::Sprite unlockedProgressionIcon;
    engine::Sprite lockedProgressionIcon;
    GameplaySkinData gameplaySkinData;
};

/// A skin's place here is its id.
struct ShopItemsCollection {
    void Fields(engine::FieldVisitor& field);

    int Count() const { return static_cast<int>(items.size()); }
    const ShopItemData& operator[](int id) const { return items.at(id); }

    std::vector<ShopItemData> items;
};

struct ShopCategoryData {
    void Fields(engine::FieldVisitor& field);

    ItemCategory category = ItemCategory::Hunter;
    std::string tabName;
    Asset<ShopItemsCollection> itemsCollection;
};

/// The catalogue of skins: settings/shop.
struct ShopConfig {
    void Fields(engine::FieldVisitor& field);

    /// None when the category is not in the catalogue.
    const ShopItemsCollection* Collection(ItemCategory category) const;

    std::vector<ShopCategoryData> categoriesData;  ///< In the order of the shop's tabs.
};

}  // namespace keyhole::meta
