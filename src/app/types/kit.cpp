/*
 * Adds reusable interface pieces to the registry: bars, counters, animated texts, the tutorial
 * hand and the anchoring helpers. A few types of core and flow come along and are written with
 * their namespace. Two classes are added under a name other than their own, because a class with
 * the same short name is registered by another function.
 */
#include "app/types.h"
#include "core/unwired/activator.h"
#include "flow/unwired/progress_game_loader.h"
#include "flow/unwired/settings_ui.h"
#include "flow/unwired/sight_probes.h"
#include "ui/unwired/anchoring/anchored_position_clamps.h"
#include "ui/unwired/anchoring/arrow_prototypes.h"
#include "ui/unwired/anchoring/world_snapping.h"
#include "ui/unwired/hand/snap_points.h"
#include "ui/unwired/hand/tutorial_hand.h"
#include "ui/unwired/hand/tutorial_hand_animations.h"
#include "ui/unwired/kit/animated_texts.h"
#include "ui/unwired/kit/counters.h"
#include "ui/unwired/kit/fill_bars.h"
#include "ui/unwired/kit/locations_progress_bar.h"
#include "ui/unwired/kit/progress_parts_bar.h"
#include "ui/unwired/kit/target_progress_bar.h"

namespace keyhole::app {

void AddKitTypes(engine::TypeRegistry& types) {
    using namespace ui;
    types.Add<FillBar, ProgressBar, ProgressLevels, ProgressPart, ProgressPartsBar>();
    types.Add<ProgressTest, TargetMark, TargetProgressBar, TargetsController>();
    types.Add<LocationProgressInfoCreator, LocationProgressPart, LocationsProgressBar, LocationsProgressLoader>();
    types.Add<Counter, CounterSpawner, MultiplierCounter>();
    // AddScreensTypes adds a plain AnimatedText, so this one goes by another name in content.
    types.AddAs<kit::AnimatedText>("PooledAnimatedText");
    types.Add<AnimatedTweenText, LemniscateOfBernoulli, PerfectAnimatedText>();
    types.Add<SnapPointUI, SnapPointWorldToUI, TutorialHand, TutorialHandAnimator, TutorialHandClickAnimation,
              TutorialHandDragAnimation, TutorialHandMoveAnimation, TutorialHandWithButtonClickAnimation>();
    types.Add<BoundsAnchoredPositionClamp, EntitiesIndicatorFinder, RadiusAnchoredPositionClamp, SnapUiToWorldPoint,
              SnapUiToWorldPosition>();
    types.Add<QuestPointer, WorldToUIDirection, WorldToUIDirectionConverter, WorldToUIDirectionConverter1>();
    types.Add<core::Activator, flow::SettingsUi, flow::TestDir, flow::VisibleInvisible>();
    // AddFlowTypes adds flow::GameLoader, which has the same short name; the name given here keeps
    // the two apart.
    types.AddAs<flow::loading::GameLoader>("ProgressGameLoader");
}

}  // namespace keyhole::app
