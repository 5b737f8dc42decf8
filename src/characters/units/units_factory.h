#pragma once

#include "engine/engine.h"

namespace keyhole::meta {
enum class ItemCategory;
struct GameplaySkinData;
struct ShopConfig;
}  // namespace keyhole::meta

namespace keyhole::characters {

class Hands;

/// Makes the bodies and first-person hands of the shop's skins. An id is a skin's place in its category.
class UnitsFactory {
public:
    void Inject(engine::Injector& inject) { inject(_config); }

    Hands* CreateHands(meta::ItemCategory category, int id) const;
    engine::Object* CreateSkin(meta::ItemCategory category, int id) const;
    /// At the point, as its child.
    engine::Object* CreateSkin(meta::ItemCategory category, int id, engine::Transform& point) const;

private:
    const meta::GameplaySkinData& Skin(meta::ItemCategory category, int id) const;

    meta::ShopConfig* _config = nullptr;
};

}  // namespace keyhole::characters
