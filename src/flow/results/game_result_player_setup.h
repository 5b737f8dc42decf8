#pragma once

#include "characters/units/unit_role.h"
#include "engine/engine.h"
#include "flow/cameras/camera_name.h"

namespace keyhole::characters {
class PlayerPresentation;
class UnitsFactory;
}  // namespace keyhole::characters

namespace keyhole::meta {
enum class ItemCategory;
class ShopDataStorage;
}  // namespace keyhole::meta

namespace keyhole::flow {

class CamerasSwitcher;

/// Stages the player's character for the end of a round.
class GameResultPlayerSetup {
public:
    void Inject(engine::Injector& inject) { inject(_presentation, _unitsFactory, _shop, _cameras); }

    void PlaceAndShowPlayerPresentation(Vec3 position, Quat rotation) const;
    /// The one that is selected in the shop.
    void CreateSkinForPresentation(meta::ItemCategory category) const;
    void SetupAndShowCamera(CameraName cameraName, engine::Transform* follow, engine::Transform* lookAt) const;

    /// Shows the character at that pose, in the role's skin.
    void Place(const engine::Transform& pose, characters::UnitRole role) const;
    /// Turns the character toward open space and looks at it from there.
    void ShowFromTheFront() const;

private:
    characters::PlayerPresentation* _presentation = nullptr;
    characters::UnitsFactory* _unitsFactory = nullptr;
    meta::ShopDataStorage* _shop = nullptr;
    CamerasSwitcher* _cameras = nullptr;
};

}  // namespace keyhole::flow
