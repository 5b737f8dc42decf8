/*
 * Makes new hands and skin objects from the templates in the shop's config. Both kinds go through
 * one lookup by category and id.
 */
#include "characters/units/units_factory.h"

#include "characters/player/hands.h"
#include "meta/skins/shop_config.h"

namespace keyhole::characters {

Hands* UnitsFactory::CreateHands(meta::ItemCategory category, int id) const {
    return Skin(category, id).hands.Instantiate();
}

engine::Object* UnitsFactory::CreateSkin(meta::ItemCategory category, int id) const {
    return Skin(category, id).skin.Instantiate();
}

// Unlike the overload above, places the new object at the point's position and rotation.
engine::Object* UnitsFactory::CreateSkin(meta::ItemCategory category, int id, engine::Transform& point) const {
    return Skin(category, id).skin.Instantiate(point.Position(), point.Rotation(), &point);
}

const meta::GameplaySkinData& UnitsFactory::Skin(meta::ItemCategory category, int id) const {
    const meta::ShopItemsCollection* collection = _config->Collection(category);
    // A category without a collection stops here, before the pointer is used. The id is passed on
    // unchecked, so callers have to bring a valid one.
    if (!collection) engine::ThrowNone(engine::TypeName<meta::ShopItemsCollection>());
    return (*collection)[id].gameplaySkinData;
}

}  // namespace keyhole::characters
