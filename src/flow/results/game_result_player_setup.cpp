/*
 * Stages the end of a round in two steps that share one player presentation. Place puts it at a
 * pose and dresses it in the skin selected for the role; ShowFromTheFront then turns it and
 * switches to the game over camera.
 */
#include "flow/results/game_result_player_setup.h"

#include "characters/player/player_presentation.h"
#include "characters/units/units_factory.h"
#include "flow/cameras/cameras_switcher.h"
#include "meta/skins/shop_data_storage.h"

namespace keyhole::flow {

void GameResultPlayerSetup::PlaceAndShowPlayerPresentation(Vec3 position, Quat rotation) const {
    // Moved before it is activated, so that it does not appear at its old place.
    _presentation->GetTransform().SetPositionAndRotation(position, rotation);
    _presentation->SetActive(true);
}

void GameResultPlayerSetup::CreateSkinForPresentation(meta::ItemCategory category) const {
    const int id = _shop->GetIdByName(_shop->GetSelectedName(category));
    _presentation->skin = _unitsFactory->CreateSkin(category, id, _presentation->GetTransform());
}

void GameResultPlayerSetup::SetupAndShowCamera(CameraName cameraName, engine::Transform* follow,
                                               engine::Transform* lookAt) const {
    const Ref camera = _cameras->GetCamera(cameraName);
    // Aimed before the switch, so the camera does not take over with its former targets.
    camera->follow = follow;
    camera->lookAt = lookAt;
    _cameras->Switch(cameraName);
}

void GameResultPlayerSetup::Place(const engine::Transform& pose, characters::UnitRole role) const {
    PlaceAndShowPlayerPresentation(pose.Position(), pose.Rotation());
    CreateSkinForPresentation(meta::ToItemCategory(role));
}

void GameResultPlayerSetup::ShowFromTheFront() const {
    // Turns first, so that the camera takes over when the character already faces its final way.
    _presentation->RotateToFreeDirection();
    SetupAndShowCamera(CameraName::GameOver, _presentation->cameraFollowPoint, _presentation->cameraLookPoint);
}

}  // namespace keyhole::flow
