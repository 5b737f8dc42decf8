/*
 * Loads small scenes, steps the world and checks where the main camera stands, looks and projects.
 * A camera marked as directed takes its place and lens from the virtual cameras, so its position
 * is read after a step.
 */
#include "engine/platform/input.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

Vec3 Eye() {
    return Camera::Main()->GetTransform().Position();
}

TEST(Cameras, ProjectionsStartBottomLeftAndFollowTheScreensSize) {
    test::TestWorld test;
    test.Load("- {position: [1, 2, 3], rotation: 90, Camera: {fieldOfView: 90}}");
    const Camera& camera = *Camera::Main();
    GetInput().SetScreenSize({400, 200});
    const Vec3 point(5, 4, -1);

    // Turned by 90, the camera looks along +x: the point is 4 ahead, 4 right and 2 up. The picture
    // reaches 8 sideways and 4 upward there, so both shares are 0.75, which gives 300 and 150.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(point), Vec3(300, 150, 4)), 0.01f);
    EXPECT_LT(Angle(camera.ViewportPointToRay({0.75f, 0.75f}).direction, point - Eye()), 0.1f);
    EXPECT_LT(camera.WorldToViewportPoint({-5, 2, 3}).z, 0);
}

TEST(Cameras, TheViewBlendsToTheCameraEnabledLastAndCutsBack) {
    test::TestWorld test;
    test.Load(R"(
- Camera: {directed: true}
- {name: First, VirtualCamera: {blendIn: 5}}
- {name: Second, active: false, position: [10, 0, 0], VirtualCamera: {blendIn: 1, blendOut: 0, fieldOfView: 30}}
)");
    Vec3 heard(0);
    const Subscription listening = CameraUpdated().Subscribe([&] { heard = Eye(); });
    test.Step();

    test.Get("Second").SetActive(true);
    test.Run(0.5f);
    // Half of the one-second blend has passed, so the eye is halfway from 0 to 10.
    EXPECT_NEAR(Eye().x, 5, 0.3f);
    // Listeners hear of the update after the camera has moved.
    EXPECT_EQ(heard, Eye());
    test.Run(0.6f);
    EXPECT_FLOAT_EQ(Camera::Main()->lens.fieldOfView, 30);

    test.Get("Second").Destroy();
    test.Step();
    // Second's blendOut of 0 wins over First's blendIn of 5, so one step is enough.
    EXPECT_EQ(Eye(), Vec3(0));
}

TEST(Cameras, AFollowingCameraFacesItsTargetAndKeepsClearOfWalls) {
    test::TestWorld test;
    test.Load(R"(
- Camera: {directed: true}
- {name: Robot, rotation: 90}
- {name: Wall, active: false, position: [2, 0, 0], BoxCollider: {size: [1, 9, 30]}}
- VirtualCamera: {follow: Robot, lookAt: Robot, followOffset: [0, 1, 4], avoid: Default}
)");
    test.Step();
    // The offset turns with the robot: 4 ahead of it is 4 along +x.
    EXPECT_LT(glm::distance(Eye(), Vec3(4, 1, 0)), 0.01f);

    test.Get("Wall").SetActive(true);
    test.Step(2);
    EXPECT_LT(Eye().x, 1.5f);
    // The wall's near side is at 1.5. The camera goes round the robot at its full distance of 4
    // instead of coming closer.
    EXPECT_NEAR(glm::length(Flat(Eye())), 4, 0.01f);
    EXPECT_LT(Angle(Camera::Main()->GetTransform().Forward(), -Eye()), 0.1f);
}

TEST(Cameras, ACameraThatMayNotSwingRoundMovesInOnItsOwnSide) {
    test::TestWorld test;
    test.Load(R"(
- Camera: {directed: true}
- {name: Robot, rotation: 90}
- {name: Wall, position: [2, 0, 0], BoxCollider: {size: [1, 9, 30]}}
- VirtualCamera: {follow: Robot, lookAt: Robot, followOffset: [0, 1, 4], avoid: Default, swing: 0}
)");
    test.Step(2);

    // With no swing it stays on the +x side, between the robot and the wall.
    EXPECT_GT(Eye().x, 0.5f);
    EXPECT_LT(Eye().x, 1.5f);
    EXPECT_NEAR(Eye().z, 0, 0.01f);
}

}  // namespace
}  // namespace keyhole::engine
