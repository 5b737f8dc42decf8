/*
 * Checks the screen effects and small scene helpers, each on objects loaded from a short inline
 * scene. The vignette test sets state on the controller and reads the profile at once, while the
 * others let time run and look at what fades, ends or moves. Several start the same effect twice,
 * because a restart must begin from the full state and not inherit what is left of the earlier
 * run.
 */
#include "app/types.h"
#include "characters/effects/camera_shake.h"
#include "characters/effects/effect.h"
#include "characters/effects/post_processing_controller.h"
#include "characters/effects/scene_motion.h"
#include "engine/render/cameras/virtual_camera.h"
#include "support/test_world.h"

namespace keyhole::characters {
namespace {

class ScreenEffects : public testing::Test {
protected:
    PostProcessingController& LoadController() {
        test.Load(R"(
- name: Post
  PostVolume: {}
  PostProcessingController:
    volume: .
    gameplayProfile: {vignette: {}}
    deathProfile: {colorAdjustments: {}}
    hunterNearSettings: {color: FF0000, intensity: [0.2, 0.6]}
    invisibilitySettings: {color: 0000FF, intensity: [0, 0.3]}
    lowHealthSettings: {color: 00FF00, intensity: [0.9, 0.1]}
)");
        return test.Get<PostProcessingController>("Post");
    }

    test::TestWorld test{app::GameTypes()};
};

TEST_F(ScreenEffects, TheVignetteShowsTheStrongestDangerInItsColour) {
    // The strongest source sets the intensity. Nearness 0.5 in the range 0.2 to 0.6 gives 0.4, and
    // nearness 0 gives none at all. Health 0.5 between 0.9 and 0.1 gives 0.5, which beats the 0.3
    // of invisibility, but health counts only when selected. Colours can mix, so 7F7F00 is half
    // red and half green. In the last row invisibility sets the intensity while the colour is the
    // low-health green.
    const struct {
        float nearness, health;
        bool invisible, selected;
        float intensity;
        std::uint32_t color;
    } cases[] = {
        {0, 1, false, false, 0, 0xFF0000},      {1, 1, false, false, 0.6f, 0xFF0000},
        {0.5f, 1, false, true, 0.4f, 0x7F7F00}, {0, 1, true, false, 0.3f, 0x0000FF},
        {0.1f, 1, true, false, 0.3f, 0x7F007F}, {0, 0.5f, true, true, 0.5f, 0x007F7F},
        {0, 1, true, true, 0.3f, 0x00FF00},
    };
    PostProcessingController& post = LoadController();
    for (const auto& row : cases) {
        // Turning off and selecting the profile again clears the selection and invisibility that
        // the previous row left on the shared controller.
        post.TurnOff();
        post.SelectGameplayProfile();
        if (row.selected) post.SelectedByHunter();
        if (row.invisible) post.TurnOnInvisibility();
        post.UpdateHealth(row.health);
        post.UpdateHunterDistance(row.nearness);

        EXPECT_NEAR(post.gameplayProfile->vignette->intensity, row.intensity, 0.001f) << &row - cases;
        EXPECT_EQ(post.gameplayProfile->vignette->color, Color::FromHex(row.color)) << &row - cases;
    }
}

TEST_F(ScreenEffects, DeathDrainsTheColourFromFullEachTimeUntilItIsTurnedOff) {
    PostProcessingController& post = LoadController();
    // A reference, so each check below reads the current value of the profile.
    const float& saturation = post.deathProfile->colorAdjustments->saturation;
    post.ActivateDeath();
    test.Run(1.1f);
    EXPECT_EQ(saturation, -100);

    post.ActivateDeath();
    EXPECT_EQ(saturation, 0);
    test.Run(0.5f);
    post.TurnOff();
    test.Run(1);
    // The fade is quicker at first, so half a second already reaches about -75. Staying there for
    // another second shows that turning off stopped it short of -100.
    EXPECT_NEAR(saturation, -75, 3);
    EXPECT_FALSE(post.GetObject().IsActive());
}

TEST_F(ScreenEffects, AnEffectAndAShakeRunTheirFullTimeFromTheLastStartAndAlwaysEnd) {
    test.Load(R"(
- {name: Puff, active: false, Effect: {}, ParticleSystem: {duration: 1}}
- {name: View, CameraNoise: {}, CameraShake: {duration: 1}}
)");
    // The second start comes at 0.7 seconds, so at 1.4 both must still run. Timed from the first
    // start they would have ended at 1.0.
    for (int start = 0; start < 2; ++start) {
        test.Get<Effect>("Puff").Show();
        test.Get<CameraShake>("View").TurnOn();
        test.Run(0.7f);
    }
    EXPECT_TRUE(test.Get("Puff").IsActive());
    EXPECT_GT(test.Get<engine::CameraNoise>("View").amplitudeGain, 0);

    // With all tweens gone the effect and the shake must still end on time, so their end may not
    // hang on a tween. The 0.4 seconds bring them to 1.1 after the last start.
    tween::KillAll();
    test.Run(0.4f);
    EXPECT_FALSE(test.Get("Puff").IsActive());
    EXPECT_EQ(test.Get<engine::CameraNoise>("View").amplitudeGain, 0);
}

TEST_F(ScreenEffects, SmallComponentsTurnFaceAndFollow) {
    test.Load(R"(
- {position: [5, 0, 0], Camera: {}}
- {name: Sign, LookAtCamera: {}}
- {name: Wheel, ConstantRotator: {speed: 90}}
- {name: Target, position: [9, 2, 3]}
- {name: Follower, MoveFollower: {target: Target, freezeAxis: {z: true}, hasBounds: true, bounds: [-4, 4]}}
)");
    test.Run(0.5f);
    EXPECT_NEAR(engine::Yaw(test.Get("Sign").GetTransform().Forward()), 90, 0.1f);
    EXPECT_NEAR(engine::Yaw(test.Get("Wheel").GetTransform().Forward()), 45, 2);

    test.Get("Target").GetTransform().SetPosition({0, -1, 0});
    test.Step();
    // The target's x of 9 was held at the bound of 4, y followed to 2, and the frozen z stayed at
    // 0. When the target drops back to (0, -1, 0), the follower does not go back with it.
    EXPECT_EQ(test.Get("Follower").GetTransform().Position(), Vec3(4, 2, 0));
}

}  // namespace
}  // namespace keyhole::characters
