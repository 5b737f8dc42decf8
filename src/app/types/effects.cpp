#include "app/types.h"
#include "characters/effects/camera_shake.h"
#include "characters/effects/effect.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/effects/scene_motion.h"
#include "characters/unwired/shown_objects.h"
#include "flow/cameras/cameras_switcher.h"

namespace keyhole::app {

void AddEffectsTypes(engine::TypeRegistry& types) {
    using namespace characters;
    types.Add<PostProcessingController, CameraShake, Effect, ConstantRotator, LookAtCamera, MoveFollower>();
    types.Add<CompleteEffect, ShowWithAnimation>();

    types.Add<flow::CamerasHolder, flow::CamerasSwitcher>();
    types.AddAs<flow::VirtualCamera>("NamedCamera");
}

}  // namespace keyhole::app
