/*
 * Scores a streak, folds a settings panel, logs what a camera sees, fills a loading bar and throws
 * a ball in a small simulated world. The scene tests load objects from text, advance time with Run
 * or Step, then read a component or the log.
 */
#include "app/types.h"
#include "core/extensions/rigidbody_extension.h"
#include "core/unwired/kinematics.h"
#include "engine/animation/animator.h"
#include "flow/unwired/score_manager.h"
#include "flow/unwired/settings_ui.h"
#include "support/test_world.h"

namespace keyhole::flow {
namespace {

class UnwiredTools : public testing::Test, protected test::TestWorld {
protected:
    using TestWorld::Run;
    UnwiredTools() : TestWorld(app::GameTypes()) {}
};

TEST_F(UnwiredTools, AStreakMultipliesTheScoreAndTheBestIsKept) {
    ScoreManager first, second;
    EXPECT_EQ(first.Add(10, true), 20);
    EXPECT_EQ(first.Add(10, true), 30);
    // The three adds pay 20 + 30 + 10 = 60, and a second manager must read that sum back as the
    // saved best.
    EXPECT_EQ(first.Add(10, false), 10);
    first.TrySaveBestScore();
    second.Initialize();
    EXPECT_EQ(second.BestScore, 60);
}

TEST_F(UnwiredTools, TheSettingsFoldTurnsAroundWhereItIs) {
    Load(
        "[{name: Fold, SettingsUi: {}, Animator: {graph: {states: {Idle: {}, OpenSettings: {clip: {length: 1}}, "
        "CloseSettings: {clip: {length: 1}}}}}}]");
    auto& fold = Get<SettingsUi>("Fold");
    fold.Initialize();
    fold.SettingsClick();
    Run(0.25f);
    // The click comes a quarter of the way into the one-second opening, so closing must start at 1
    // - 0.25 = 0.75 for the panel to carry on from its present pose.
    fold.SettingsClick();

    const auto state = Get<engine::Animator>("Fold").CurrentState();
    EXPECT_TRUE(state.name == "CloseSettings");
    EXPECT_NEAR(state.normalizedTime, 0.75f, 0.02f);
}

TEST_F(UnwiredTools, ProbesLogWhatIsInSight) {
    // Equal x and z offsets put the ball 45 degrees from the eye's forward axis; at z -9 it is
    // behind the eye.
    Load(R"([{name: Eye, Camera: {}, TestDir: {hunter: ., victim: Ball}},
             {name: Ball, position: [3, 0, 3], ModelRenderer: {model: "models/pickups#coin"}, VisibleInvisible: {}}])");
    Step();
    EXPECT_TRUE(log.Contains("45, inView: true"));
    EXPECT_TRUE(log.Contains("Ball - Visible"));
    Get<engine::Transform>("Ball").SetPosition({0, 0, -9});
    Step();
    EXPECT_TRUE(log.Contains("Ball - Invisible"));
}

TEST_F(UnwiredTools, TheLoaderWithABarTakesItsLeastTimeAndIsReplaced) {
    world.GetContent().Put("scenes/Main.yaml", "objects: []");
    Load("[{name: Bar, Image: {}, ProgressGameLoader: {minLoadingTime: 1, fill: .}}]");
    const Ref bar = &Get<Image>("Bar");
    Run(0.5f);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    Run(0.6f);
    EXPECT_EQ(bar, nullptr);
    EXPECT_NE(world.GetScenes().Find("Main"), nullptr);
}

TEST_F(UnwiredTools, AComputedThrowLandsOnItsTarget) {
    Load("[{name: Ball, SphereCollider: {}, Rigidbody: {drag: 0}}]");
    auto& ball = Get<engine::Rigidbody>("Ball");
    // The target shares z with the start, so setting x and y covers the whole launch velocity.
    const Vec3 target(4, 1, 0);
    const core::LaunchData launch = core::Kinematics::CalculateLaunchData({}, target, 2);
    core::RigidbodyExtension::SetVelocityX(ball, launch.InitialVelocity.x);
    core::RigidbodyExtension::SetVelocityY(ball, launch.InitialVelocity.y);
    Run(launch.TimeToTarget);
    EXPECT_LT(glm::distance(ball.Position(), target), 0.3f);
}

}  // namespace
}  // namespace keyhole::flow
