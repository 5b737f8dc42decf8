/*
 * Checks rotations, easing functions and curves against values that can be worked out by hand.
 */
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

TEST(Math, RotationsAreLeftHandedAndSurviveEulerAngles) {
    EXPECT_NEAR(glm::distance(Euler(0, 90, 0) * kForward, kRight), 0, 1e-6);
    EXPECT_NEAR(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 0, 1e-6);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
    // The angles must come back between 0 and 360. A pitch of 90 is the hard case, where yaw and
    // roll turn about the same axis.
    for (const Vec3& degrees : {Vec3(10, 200, 30), Vec3(330, 5, 270), Vec3(90, 40, 0), Vec3(0)}) {
        EXPECT_NEAR(glm::distance(EulerAngles(Euler(degrees)), degrees), 0, 0.05);
    }
    // Straight up and down leave the roll open, yet must still give a usable rotation.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward}) {
        EXPECT_NEAR(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), 0, 1e-5);
    }
}

TEST(Math, EasesMeetTheirEndsAndKnownValues) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01) << EnumName(ease);
    }
    // For example, EaseOutQuad gives 1 - 0.75² = 0.4375, and EaseInOutQuint 16 · 0.25⁵ = 0.015625.
    const std::pair<Ease, float> atAQuarter[] = {{Ease::EaseOutQuad, 0.4375f},     {Ease::EaseInOutQuint, 0.015625f},
                                                 {Ease::EaseOutSine, 0.38268f},    {Ease::EaseOutBounce, 0.47266f},
                                                 {Ease::EaseInOutBack, -0.09968f}, {Ease::EaseOutElastic, 0.91161f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4) << EnumName(ease);
    EXPECT_NEAR(EasedSlope(Ease::EaseInCubic, 0.5f), 0.75f, 1e-4);
}

TEST(Math, ACurvePassesThroughItsKeysWithoutOvershooting) {
    // The steep rise to the second key would carry a careless curve above 1.1. Past the last key
    // its value holds.
    const Curve curve({{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(5), 0);
    for (int step = 0; step < 200; ++step) EXPECT_LE(curve.Evaluate(static_cast<float>(step) / 100), 1.1001f);
}

}  // namespace
}  // namespace keyhole::engine
