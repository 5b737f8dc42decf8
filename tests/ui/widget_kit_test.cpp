/*
 * Runs the widget kit before a known camera and canvas, so that expected places can be worked out
 * by hand. The fixture puts shared templates into the content, and Show loads them along with a
 * test's own widgets and lets one frame pass. The tests then call widgets or feed keys, let time
 * run and compare places as whole pixels. Spawned copies are looked up by the name of their
 * template.
 */
#include "app/types.h"
#include "core/extensions/widget_extensions.h"
#include "engine/platform/input.h"
#include "support/test_world.h"
#include "ui/unwired/anchoring/arrow_prototypes.h"
#include "ui/unwired/hand/tutorial_hand.h"
#include "ui/unwired/headshots_view.h"
#include "ui/unwired/kit/animated_texts.h"
#include "ui/unwired/kit/counters.h"
#include "ui/unwired/kit/locations_progress_bar.h"
#include "ui/unwired/kit/progress_parts_bar.h"
#include "ui/unwired/kit/target_progress_bar.h"

namespace keyhole::ui {
namespace {

/// A 1920 x 1080 canvas before a camera that looks along +z, with `Ahead` and `Right` standing in the world.
class WidgetKit : public testing::Test, protected test::TestWorld {
protected:
    using TestWorld::Run;

    WidgetKit() : TestWorld(app::GameTypes()) {
        // The places expected below rest on this size: the centre is 960, 540.
        engine::GetInput().SetScreenSize({1920, 1080});
        // The templates have to be in the content before Show loads text that refers to them, such
        // as kit#mark. Those built on played take over its Show clip of 0.5 seconds, which sets
        // how long they stay.
        world.GetContent().Put("templates/kit.yaml", R"(
played: {Animator: {graph: {states: {Show: {clip: {length: 0.5}}}}}}
mark: {Rect: {size: 10}, Label: {}, TargetMark: {countText: ., animator: .}, Animator: {graph: {states: {Deactivate: {}, Activate: {}}}}}
part: {Rect: {size: 30}, ProgressPart: {completeImage: Done}, children: [{name: Done, active: false}]}
step: {Rect: {size: 30}, Image: {}, LocationProgressPart: {Image: .}}
counter: {template: "#played", Counter: {}}
headshot: {template: "#played", HeadshotText: {}}
)");
    }

    void Show(std::string_view widgets) {
        // Ahead lies on the camera's axis and so projects to the centre. Right is 50 aside at a
        // depth of only 5, far off the screen, which makes pointers stop at their bounds.
        Load(fmt::format(R"([{{PoolManager: {{}}}}, {{name: Eye, Camera: {{}}}}, {{name: Ahead, position: [0, 0, 5]}},
            {{name: Right, position: [50, 0, 5]}}, {{name: Screen, Canvas: {{}}, children: [{}]}}])",
                         widgets));
        Step();
    }
    Vec2 PlaceOf(std::string_view name) { return glm::round(Get<engine::Transform>(name).Position()); }
};

TEST_F(WidgetKit, BarsFillAndPassTheirMarks) {
    Show(
        R"({name: Bar, Rect: {size: [200, 20]}, Image: {}, FillBar: {fill: .}, ProgressBar: {}, ProgressLevels: {nextLevelText: Next},
             TargetsController: {marks: [A, B]}, TargetProgressBar: {fillBar: ., targetsController: .},
             ProgressTest: {incrementStep: 0.3, totalCount: 10, percents: [0.25, 0.5], targetBar: .},
             children: [{name: A, template: kit#mark}, {name: B, template: kit#mark}, {name: Next, Label: {}}]})");
    // A quarter of the 200 wide bar is 50 from its left end, which is -50 from the middle.
    EXPECT_EQ(Get<engine::Transform>("A").LocalPosition().x, -50);
    // These are two labels joined, not the number 25: a quarter of the total of 10 shows as 2, and
    // half of it as 5.
    EXPECT_EQ(Get<Label>("A").text + Get<Label>("B").text, "25");

    Get<ProgressTest>("Bar").Increment();
    Get<ProgressBar>("Bar").UpdateLevels(7);
    // The fill takes time to reach 0.3, so it is caught under way first. At its end it has passed
    // A's mark at 0.25 but not B's at 0.5.
    Run(0.2f);
    EXPECT_NEAR(Get<Image>("Bar").fillAmount, 0.2f, 1e-3);
    Run(0.5f);
    EXPECT_EQ(Get<Image>("Bar").fillAmount, 0.3f);
    EXPECT_TRUE(Get<engine::Animator>("A").CurrentState().name == "Activate");
    EXPECT_TRUE(Get<engine::Animator>("B").CurrentState().name == "Deactivate");
    EXPECT_EQ(Get<Label>("Next").text, "8");
}

TEST_F(WidgetKit, BarsOfPartsGrowShrinkAndStepOn) {
    Show(R"({name: Parts, RowLayout: {spacing: 10}, Rect: {size: 1},
             ProgressPartsBar: {part: kit#part, partsContainer: ., horizontalLayout: ., showPartAnimation: {duration: 0.1}}},
            {name: Places, RowLayout: {spacing: 5, padding: 1}, Rect: {size: 1}, LocationsProgressLoader: {bar: .}, LocationProgressInfoCreator: {loader: .},
             LocationsProgressBar: {completedColor: teal, currentColor: amber, lockedColor: navy, currentLocationImage: End, nextLocationImage: End,
               barHorizontalLayout: ., partsContainer: Steps, partsHorizontalLayout: Steps, partsTemplates: [kit#step], selectedAnimation: {targetScale: 2}},
             children: [{name: End, Rect: {size: 50}, Image: {}}, {name: Steps, Rect: {size: 1}, RowLayout: {spacing: 10}}]})");
    auto& bar = Get<ProgressPartsBar>("Parts");
    bar.LoadLevel(1, 4);
    // Going from four parts to three keeps the fourth in the list, switched off. The width is then
    // three parts of 30 and two gaps of 10.
    bar.LoadLevel(2, 3);
    bar.UpdateProgress(2);
    // A progress of 9 is beyond the three parts in use and must not bring the spare one back.
    bar.UpdateProgress(9);
    EXPECT_EQ(bar.partsContainer->Size().x, 110);
    EXPECT_FALSE(bar.parts[3]->GetObject().IsActive());
    EXPECT_TRUE(bar.parts[1]->completeImage->IsActive());

    auto& places = Get<LocationsProgressBar>("Places");
    places.Load({.Steps = std::vector<flow::LevelType>(5), .CurrentIndex = 2});
    Run(0.5f);
    // Five steps of 30 with four gaps of 10 make 190. End serves as both location images and
    // counts twice, for 100. Two gaps of 5 and a padding of 1 on both sides add 10 and 2.
    EXPECT_EQ(Get<RectTransform>("Places").Size().x, 190 + 100 + 10 + 2);
    EXPECT_EQ(places.parts[3]->DefaultColor, places.lockedColor);
    EXPECT_GT(places.parts[2]->GetTransform().LocalScale().x, 1);
    // The key moves the current place from index 2 to 3. The part left behind must be back at its
    // plain scale after a single step, with no time for an animation.
    engine::GetInput().FeedKey(engine::Key::Right, true);
    Step();
    EXPECT_EQ(places.parts[2]->Image->color, places.completedColor);
    EXPECT_EQ(places.parts[2]->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(places.parts[3]->DefaultColor, places.currentColor);
}

TEST_F(WidgetKit, CountersAndTextsShowThemselvesAndLeave) {
    Show(
        R"({name: Pops, CounterSpawner: {plusCounter: kit#counter}, HeadshotsView: {headshotText: kit#headshot}, MultiplierCounter: {view: ., delayFrames: 2}},
            {name: Plain, template: kit#played, PooledAnimatedText: {}},
            {name: Tweened, AnimatedTweenText: {animation: &pop {steps: [{scale: 2, duration: 0.3}]}}, children: [{}]},
            {name: Praise, PerfectAnimatedText: {animation: *pop, words: [Neat], multiplierColor: amber}, children: [{name: Word, Label: {}}]})");
    auto& multiplier = Get<MultiplierCounter>("Pops");
    // The count starts at 1, so two increases show 3.
    multiplier.Activate();
    multiplier.IncreaseMultiplier();
    multiplier.IncreaseMultiplier();
    Get<CounterSpawner>("Pops").ShowPlusCounter(Get<engine::Transform>("Ahead"), 3);
    Get<HeadshotsView>("Pops").ShowText({0, 0, 5});
    Get<kit::AnimatedText>("Plain").Show();
    Get<AnimatedTweenText>("Tweened").Show();
    // With one word in the list, the text checked below can't vary.
    Get<PerfectAnimatedText>("Praise").Show(3);

    Run(0.2f);
    EXPECT_EQ(multiplier.Shown(), 3);
    EXPECT_EQ(Get<Counter>("counter").Shown(), 3);
    EXPECT_EQ(PlaceOf("counter"), Vec2(960, 540));
    EXPECT_EQ(Get<Label>("Word").text, "Neat<size=40><color=#FFB53DFF> x3</color></size>");
    // The 0.7 seconds run by now outlast both the 0.5 second clip and the 0.3 second tween.
    Run(0.5f);
    for (const char* name : {"counter", "headshot", "Plain", "Tweened", "Praise"})
        EXPECT_FALSE(Get(name).IsActive()) << name;
}

TEST_F(WidgetKit, TheHandPointsAndShowsOneGestureAtATime) {
    Show(
        R"({name: Target, Rect: {at: [100, 0], size: 10}, SnapPointUI: {}, SnapPointWorldToUI: {worldPoint: Ahead, camera: Eye}},
            {name: Hand, Rect: {size: 10}, Image: {}, TutorialHandAnimator: {},
             TutorialHand: {shopClickAnimation: ., zoomButtonClickAnimation: ., lobbyDragAnimation: .},
             TutorialHandClickAnimation: {hand: ., clickPoint: Target}, TutorialHandWithButtonClickAnimation: {hand: ., clickPoint: Target},
             TutorialHandDragAnimation: {hand: ., handImage: ., from: Right, to: Ahead, camera: Eye},
             Activator: {toActivate: ., keyToActivate: A}},
            {name: Slider, TutorialHandMoveAnimation: {from: Screen, to: Target}, LemniscateOfBernoulli: {finger: Finger}, children: [{name: Finger}]})");
    auto& hand = Get<TutorialHand>("Hand");
    // The key sets off a click at Target, 100 to the right of the centre, and the scale is read
    // while the hand is pressed small.
    engine::GetInput().FeedKey(engine::Key::A, true);
    Run(0.7f + 0.25f);
    EXPECT_EQ(PlaceOf("Hand"), Vec2(1060, 540));
    EXPECT_NEAR(hand.GetTransform().LocalScale().x, 0.65f, 0.03f);

    hand.ActivateShopClick();
    // The drag has to replace the shop click started just before it. The hand then ends over Ahead
    // with its scale back at 1, so nothing of the click's press may remain.
    hand.ActivateLobbyTutorial();
    Get<TutorialHandMoveAnimation>("Slider").Activate();
    Run(1.75f);
    EXPECT_EQ(PlaceOf("Hand"), Vec2(Get<SnapPointWorldToUI>("Target").Position()));
    EXPECT_EQ(hand.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(PlaceOf("Slider"), PlaceOf("Target"));
    hand.DeactivateCurrentAnimation();
    // The count isn't limited to the current gesture, so a tween left running by a replaced one
    // would show here.
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(WidgetKit, ClampsPullTowardTheCentre) {
    Show(
        "{name: Dot, Rect: {at: [3000, 4000], size: 1}, RadiusAnchoredPositionClamp: {radius: 100}, "
        "BoundsAnchoredPositionClamp: {padding: 280}}");
    auto& canvas = Get<RectTransform>("Screen");
    std::vector<Vec3> clamped;
    for (AnchoredPositionClamp* clamp : Get("Dot").GetComponents<AnchoredPositionClamp>()) {
        clamp->Initialize(canvas);
        // The dot is 5000 from the centre. A radius of 100 scales it by 1/50 to 60, 80. The
        // padding of 280 comes off the whole height, so y may reach (1080 - 280) / 2 = 400, and x
        // shrinks by the same tenth to 300, which keeps the direction.
        clamped.push_back(glm::round(clamp->Clamp(Get<RectTransform>("Dot"))));
    }
    EXPECT_EQ(clamped, (std::vector<Vec3>{{60, 80, 0}, {300, 400, 0}}));
    // One call is given a camera and the other is not; as Eye is the only camera, both must agree.
    EXPECT_EQ(Vec2(WW::WorldToCanvasPosition(canvas, {1, 1, 5})),
              core::CameraExtension::WorldToCanvasPosition(Get<engine::Camera>("Eye"), canvas, {1, 1, 5}));
}

TEST_F(WidgetKit, PinsAndPointersFollowTheWorld) {
    Show(
        R"({name: Pin, SnapUiToWorldPoint: {snapPoint: Ahead, offset: [0, 7, 0]}}, {name: Fixed, SnapUiToWorldPosition: {snapPosition: [0, 0, 9]}},
            {name: Quest, QuestPointer: {targetPosition: Right, pointer: .}},
            {name: First, WorldToUIDirectionConverter: &arrow {from: Eye, target: Right, arrow: ., boundsPercent: [0.25, 0.25]}},
            {name: Second, WorldToUIDirection: *arrow},
            {name: Third, WorldToUIDirectionConverter1: {from: Eye, target: Right, arrow: .}, ViewportScreenPositionFinder: {boundsPercent: [0.25, 0.25]}},
            {EntitiesIndicatorFinder: {entityVisibilityCheckBounds: [0.2, 0.8], indicatorViewTemplate: Marker, toAdd: Ahead}}, {name: Marker})");
    EXPECT_EQ(PlaceOf("Pin"), Vec2(960, 547));
    EXPECT_EQ(PlaceOf("Fixed"), Vec2(960, 540));
    // The target is off the screen, so the pointer stops 100 short of the right edge at 1920.
    EXPECT_EQ(PlaceOf("Quest"), Vec2(1820, 540));
    // A bound of 0.25 lets an arrow go a quarter of the width from the centre: 960 + 480.
    for (const char* name : {"First", "Second", "Third"}) EXPECT_EQ(PlaceOf(name), Vec2(1440, 540)) << name;
    EXPECT_FALSE(Get("Marker").IsActive());

    const Ref quest = &Get("Quest");
    // Quest is not in this list. It has to remove itself within two frames of losing its target
    // Right, after which the Ref reads as null.
    for (const char* name : {"First", "Second", "Third", "Right"}) Get(name).Destroy();
    Step(2);
    EXPECT_EQ(quest, nullptr);
}

}  // namespace
}  // namespace keyhole::ui
