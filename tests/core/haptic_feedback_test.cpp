/*
 * Sends haptic requests from components through an event channel defined in content and records
 * the pulses that reach the engine. A HapticsManager on the same channel is the link between the
 * two, so without one a request ends in a log message.
 */
#include "core/unwired/haptic_feedback.h"

#include "app/types.h"
#include "support/test_world.h"

namespace keyhole::core {
namespace {

struct HapticsFromContent : testing::Test, test::TestWorld {
    HapticsFromContent() : TestWorld(app::GameTypes()) {
        world.GetContent().Put("haptics.yaml", "{channel: {}, thud: {type: HeavyImpact}}");
        Load(R"([{name: Once, HapticFeedback: {type: haptics#thud, eventChannel: haptics#channel}},
                 {name: Purr, HapticContinuousFeedback: {type: haptics#thud, eventChannel: haptics#channel,
                                                         framesFrequency: 10}}])");
        hearing = world.Use<engine::Haptics>().Played.Subscribe(
            [this](const engine::HapticPulse& pulse) { played.push_back(pulse.type); });
    }

    // Kept out of the constructor so that a test can make a request before anybody listens.
    void AddManager() { Load("[{HapticsManager: {eventChannel: haptics#channel}}]"); }

    std::vector<HapticType> played;
    Subscription hearing;
};

TEST_F(HapticsFromContent, ARequestIsPlayedOnlyOnceAManagerListens) {
    Get<HapticFeedback>("Once").Call();
    EXPECT_TRUE(log.Contains("nobody picked it up"));

    AddManager();
    Get<HapticFeedback>("Once").Call();
    // One pulse for two calls: the request made before the manager came is dropped, not queued.
    EXPECT_EQ(played, std::vector{HapticType::HeavyImpact});
}

TEST_F(HapticsFromContent, PulsesRepeatUntilTheTimeIsUpOrTheyAreStopped) {
    AddManager();
    auto& purr = Get<HapticContinuousFeedback>("Purr");

    purr.Call(0.45f);
    Step(120);
    EXPECT_EQ(played.size(), 3U);

    purr.Call(10);
    Step(15);
    purr.Stop();
    Step(120);
    // One more than before: a single pulse fell within the 15 frames before Stop, and none in the
    // 120 after it.
    EXPECT_EQ(played.size(), 4U);
}

}  // namespace
}  // namespace keyhole::core
