/*
 * Loads small scenes that wire components through content alone and checks that they work together
 * over time. Haptic requests pass through a channel to a manager, finished animations hide their
 * object or return it to the pool, and a turned box finds what lies along it. The waits are chosen
 * to fall just before and just after the moment when something should happen.
 */
#include "app/types.h"
#include "core/finders/overlap_finder.h"
#include "core/unwired/haptic_feedback.h"
#include "core/unwired/object_creators.h"
#include "support/test_world.h"

namespace keyhole::core {
namespace {

class SceneTools : public testing::Test, protected test::TestWorld {
protected:
    using TestWorld::Run;
    SceneTools() : TestWorld(app::GameTypes()) {}
};

TEST_F(SceneTools, HapticsWiredInContentPlayOnceSomebodyListens) {
    // Both the feedbacks and the manager refer to this one channel, which is how they meet.
    world.GetContent().Put("settings/pulses.yaml", "{channel: {}, heavy: {type: HeavyImpact}}");
    // The manager's object starts inactive and does not listen until it is activated.
    Load(R"([{name: Once, HapticFeedback: {type: "settings/pulses#heavy", eventChannel: "settings/pulses#channel"}},
             {name: Often, HapticContinuousFeedback: {type: "settings/pulses#heavy", eventChannel: "settings/pulses#channel", framesFrequency: 10}},
             {name: Player, active: false, HapticsManager: {eventChannel: "settings/pulses#channel"}}])");
    std::vector<HapticType> played;
    const Subscription feeling =
        world.Use<engine::Haptics>().Played.Subscribe([&](const auto& pulse) { played.push_back(pulse.type); });

    Get<HapticFeedback>("Once").Call();
    EXPECT_TRUE(log.Contains("nobody picked it up"));
    Get("Player").SetActive(true);
    Get<HapticContinuousFeedback>("Often").Call(0.45f);
    Run(2);
    // The pulses come from the repeated feedback alone; the single request made earlier was lost
    // and is not made up for.
    EXPECT_EQ(played, std::vector(3, HapticType::HeavyImpact));
}

TEST_F(SceneTools, WhatHasPlayedHidesOrGoesBackToThePool) {
    // The pooled template builds on the played one, so both objects run the same clip of 0.5
    // seconds.
    world.GetContent().Put("templates/flash.yaml", R"(
played: {Animator: {graph: {states: {Show: {clip: {length: 0.5}}}}}}
pooled: {template: "#played", PoolAnimation: {}}
)");
    Load(R"([{name: Pool, PoolManager: {preloadObjects: ["flash#pooled"]}, PoolObjectsManager: {container: Shown}},
             {name: Shown}, {name: Plain, template: "flash#played", HideAfterAnimation: {}}])");
    const PoolObject* pooled =
        Get<PoolObjectsManager>("Pool").Create(Get<PoolManager>("Pool").preloadObjects[0], {}, {});

    Run(0.4f);
    EXPECT_TRUE(Get("Plain").IsActive());
    // The created object hangs under Shown, the container named by PoolObjectsManager, and is
    // still out at 0.4 seconds.
    EXPECT_EQ(Get("Shown").GetComponentInChildren<PoolObject>(), pooled);
    // Brings the total to 0.6 seconds, past the end of the clip.
    Run(0.2f);
    EXPECT_FALSE(Get("Plain").IsActive());
    EXPECT_TRUE(pooled->IsPushed());
}

TEST_F(SceneTools, ABoxFinderLooksAlongItsTurn) {
    Load(
        "[{name: Ahead, position: [0, 0, 3], SphereCollider: {}}, {name: Beside, position: [3, 0, 0], SphereCollider: "
        "{}}]");
    BoxOverlapFinder box;
    box.halfExtents = {0.5f, 0.5f, 4};
    // The box is long in z, and a quarter turn about y lays that length along x. It then reaches
    // from -4 to 4 there and holds Beside at 3, but is only 0.5 deep towards Ahead; unturned, it
    // would find Ahead instead.
    box.rotation = engine::Euler(0, 90, 0);
    EXPECT_EQ(box.Find<engine::Transform>({}), std::vector{&Get<engine::Transform>("Beside")});
}

}  // namespace
}  // namespace keyhole::core
