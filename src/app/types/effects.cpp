/*
 * Adds types from three namespaces to the registry: visual effects and small movers from
 * characters, cameras from flow, and portals, feedbacks and explosions from mechanics. Other types
 * of those namespaces are registered by the functions for bots, player, flow, mechanics and
 * repair.
 */
#include "app/types.h"
#include "characters/effects/camera_shake.h"
#include "characters/effects/effect.h"
#include "characters/effects/hunter_detector.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/effects/scene_motion.h"
#include "characters/unwired/shown_objects.h"
#include "flow/cameras/cameras_switcher.h"
#include "mechanics/effects/hit_feedback.h"
#include "mechanics/portals/portal.h"
#include "mechanics/portals/portal_camera.h"
#include "mechanics/unwired/cannon.h"
#include "mechanics/unwired/explosion.h"
#include "mechanics/unwired/feedbacks.h"
#include "mechanics/unwired/level_colors.h"
#include "mechanics/unwired/manual_explosion.h"
#include "mechanics/unwired/portal_trial.h"
#include "mechanics/unwired/progression_tracker.h"
#include "mechanics/unwired/slow_motion.h"

namespace keyhole::app {

void AddEffectsTypes(engine::TypeRegistry& types) {
    using namespace characters;
    types.Add<PostProcessingController, HunterDetector, CameraShake, Effect, ConstantRotator, LookAtCamera,
              MoveFollower>();
    types.Add<CompleteEffect, ShowWithAnimation>();

    // Qualified because flow is not opened in this function.
    types.Add<flow::CamerasHolder, flow::CamerasSwitcher>();
    // Content knows this class as NamedCamera, not by its own name.
    types.AddAs<flow::VirtualCamera>("NamedCamera");

    using namespace mechanics;
    // From here on both characters and mechanics are open, so a name found in both would have to
    // be qualified.
    types.Add<Portal, PortalCamera, EffectFeedback, HitFeedback>();
    types.Add<PortalsTransitionTest, EffectFeedbackWithDelay, ScaleFeedback, SlowMotionController, ColorsController>();
    types.Add<FogPainter, ProgressionPoints, ProgressionTracker, Cannon, Projectile>();
    types.Add<Shatter, ShattersCreator, AreaPicker, ShatterPicker, ExplosionController, ShatterManualExplosion>();
    types.Add<ShatterExplosion, TestExplosion>();
}

}  // namespace keyhole::app
