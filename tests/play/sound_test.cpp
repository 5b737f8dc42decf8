/*
 * Listens to the mixed sound through a loopback and compares its loudest sample before and after
 * the sound is switched off.
 */
#include "engine/audio/audio.h"
#include "play/playing.h"

namespace keyhole::test {
namespace {

using Hearing = Playing;

TEST_F(Hearing, TheLobbyPlaysMusicUntilTheSoundIsSwitchedOff) {
    StartInLobby();
    auto& audio = Game().GetWorld().Use<engine::Audio>();
    ASSERT_TRUE(audio.OpenLoopback());
    const auto peak = [&] {
        Game().Wait(2);
        // Captured and dropped, so that sound from before does not count in the peak.
        audio.Capture(0.1f);
        return std::ranges::max(audio.Capture(2));
    };
    EXPECT_GT(peak(), 0.05f);

    Game().Tap("Settings");
    Game().Tap("Sound");

    EXPECT_LT(peak(), 1e-3f);
}

}  // namespace
}  // namespace keyhole::test
