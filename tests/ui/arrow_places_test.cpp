/*
 * Checks where the finder puts an arrow for a target and which way the arrow points. The fixture
 * is itself a test world with a single camera, which the tests turn before they ask for a place.
 * The tests of fixed places leave the previous position at zero and expect the final place at
 * once. The last test hands in a previous position and expects the arrow to approach the border
 * gradually.
 */
#include "app/types.h"
#include "engine/platform/input.h"
#include "support/test_world.h"
#include "ui/arrows/viewport_screen_position_finder.h"

namespace keyhole::ui {
namespace {

/// A 1000 x 1000 screen with margins of a twentieth, seen from the origin.
class ArrowPlaces : public testing::Test, protected test::TestWorld {
protected:
    ArrowPlaces() : TestWorld(app::GameTypes()) {
        engine::GetInput().SetScreenSize({1000, 1000});
        Load("[{name: Eye, Camera: {}, ViewportScreenPositionFinder: {boundsPercent: [[0.05, 0.05], [0.05, 0.05]]}}]");
        Step();
    }

    /// The target is given as the viewer has it: x to the right, z ahead.
    DirectionArrowPlaceData PlaceOf(Vec3 target, Vec3 prevPos = {}) {
        // The target turns along with the eye, so one expected place holds for every yaw. The eye
        // stays at the origin, so no position has to be added.
        const auto& eye = Get<engine::Transform>("Eye");
        return Get<ViewportScreenPositionFinder>("Eye").GetPlaceData(eye, eye.Rotation() * target, prevPos);
    }
};

TEST_F(ArrowPlaces, AnArrowSitsOnItsTargetOrOnTheBorderThatLeadsToItWhicheverWayThePlayerFaces) {
    // Places are in pixels with y upwards: a target above on the left has y 750, one below 250.
    // The margin of 0.05 * 1000 puts the outermost places at 50 and 950.
    const struct {
        const char* where;
        Vec3 target;
        Vec2 place;
    } cases[] = {
        {"ahead", {0, 0, 5}, {500, 500}},
        {"left", {-9, 0, 2}, {50, 500}},
        {"left and above", {-9, 2, 2}, {50, 750}},
        {"left and below", {-9, -2, 2}, {50, 250}},
        {"right and above", {9, 2, 2}, {950, 500}},
        {"behind on the left", {-5, 0, -5}, {250, 250}},
        {"behind on the right", {5, 0, -5}, {750, 250}},
        {"behind", {0, 0, -5}, {500, 50}},
    };
    for (const float yaw : {0.0f, 90.0f, 150.0f, 180.0f, 300.0f}) {
        Get<engine::Transform>("Eye").SetRotation(engine::Euler(0, yaw, 0));
        for (const auto& [where, target, expected] : cases) {
            SCOPED_TRACE(fmt::format("{}, facing {}", where, yaw));
            const DirectionArrowPlaceData place = PlaceOf(target);
            EXPECT_LT(glm::distance(Vec2(place.Position), expected), 1);
            // Only the target straight ahead has its place in the centre, and only that one is in
            // view.
            EXPECT_EQ(place.InView, expected == Vec2(500));
            // Out of view the arrow points from the centre to its place: for "left" that is (50,
            // 500) - (500, 500) = (-450, 0). On a target in view it points straight down.
            EXPECT_LT(glm::distance(Vec2(place.Direction), place.InView ? Vec2(0, -1) : expected - 500.0f), 1);
        }
    }
}

TEST_F(ArrowPlaces, ATargetAheadButOutOfViewIsOnTheTopOrBottomEdge) {
    // The camera nods, while the body that it sits on stays level.
    const engine::Transform& body = engine::Object::Create("Body").GetTransform();
    // A pitch of 70 tips the camera down, so the target leaves over the top and the arrow goes to
    // 950; -70 is the reverse. The body passed as the viewer isn't turned, so for it the target
    // remains ahead.
    for (const auto& [pitch, height] : {std::pair(70.0f, 950.0f), std::pair(-70.0f, 50.0f)}) {
        Get<engine::Transform>("Eye").SetRotation(engine::Euler(pitch, 0, 0));
        const auto place = Get<ViewportScreenPositionFinder>("Eye").GetPlaceData(body, Vec3(0, 0, 5), {});
        EXPECT_FALSE(place.InView);
        EXPECT_LT(glm::distance(Vec2(place.Position), Vec2(500, height)), 1) << pitch;
    }
}

TEST_F(ArrowPlaces, AnArrowGlidesToTheBorderAndJumpsOntoItsTarget) {
    const Vec3 last{550, 500, 0};
    // The border is at 950, but from 550 the arrow gets only to 650 in this call. A target in view
    // is reached without steps between.
    EXPECT_NEAR(PlaceOf({9, 0, 0}, last).Position.x, 650, 0.1);
    EXPECT_NEAR(PlaceOf({0, 0, 5}, last).Position.x, 500, 0.1);
}

}  // namespace
}  // namespace keyhole::ui
