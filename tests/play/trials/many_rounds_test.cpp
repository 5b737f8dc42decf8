/*
 * Plays many rounds in one run of the game and checks that memory, objects, tweens and listeners
 * stop growing. After each round the game is back in the lobby, where all four gauges are read. At
 * the end the readings of the last quarter are compared with those of the second.
 */
#include <malloc.h>

#include "drive/autoplay/rounds.h"
#include "play/trials/trial.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace keyhole::test {
namespace {

constexpr int kLastLevel = 30;
/// The captured log grows, and a short run ends before every skin and sound has been loaded.
const int kSpareKilobytes = ShortOrLong(2048, 256);

// The address sanitizer brings its own allocator, which mallinfo2 doesn't see. Without it, large
// blocks that are mapped separately appear only in `hblkhd`, so both figures are added.
int HeapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<int>((mallinfo2().uordblks + mallinfo2().hblkhd) / 1024);
#endif
}

class ManyRoundsTrial : public Playing {
protected:
    // The remainders by 2, 3 and 5 vary side, power-up and outcome independently, and the mixture
    // repeats after 30 rounds.
    void PlayRound(int round) {
        StartRound(round % 2 == 0 ? "Hide" : "Seek");
        if (const std::string button = fmt::format("PowerUp{}", round % 3); Game().FindControl(button)) {
            Game().Tap(button);
        }
        FinishRound(round % 5 != 0);
        ReturnToLobby(Game());
        Tap({"Shop", "VictimTab", "Back"});
        ReturnToLobby(Game());
    }

    /// To and fro through the chapters.
    void TurnThePage() {
        // When the button in the current direction is gone, the row of chapters has ended and the
        // direction turns.
        if (!Game().FindControl(_turn)) _turn = _turn == "NextChapter" ? "PreviousChapter" : "NextChapter";
        Game().Tap(_turn);
    }

private:
    std::string _turn = "PreviousChapter";
};

TEST_F(ManyRoundsTrial, MemoryObjectsTweensAndListenersLevelOff) {
    const int rounds = ShortOrLong(12, 200);
    options.fps = 30;
    Install(Riches());
    drive::SaveProgressUpTo(kLastLevel);
    ReturnToLobby(Game());

    std::map<std::string, std::vector<int>> gauges;
    for (int round = 1; round <= rounds; ++round) {
        PlayRound(round);
        // Gives what the way back to the lobby set going time to finish before it is counted.
        Game().Wait(3);
        gauges["kilobytes"].push_back(HeapKilobytes());
        gauges["objects"].push_back(Look().objects);
        gauges["tweens"].push_back(tween::Count());
        gauges["listeners"].push_back(engine::CountListeners());
        if (round % ShortOrLong(rounds, 3) == 0) TurnThePage();
    }

    // Caches and pools fill at first. What leaks puts all of the last quarter above all of the second.
    for (const auto& [name, readings] : gauges) {
        // With 12 rounds, quarter 1 is readings 3 to 5 and quarter 3 is readings 9 to 11.
        const auto quarter = [&](int index) { return std::span(readings).subspan(index * rounds / 4, rounds / 4); };
        const auto [earlyLow, earlyHigh] = std::ranges::minmax(quarter(1));
        const auto [lateLow, lateHigh] = std::ranges::minmax(quarter(3));
        fmt::print("{}: {} to {}, later {} to {}\n", name, earlyLow, earlyHigh, lateLow, lateHigh);
        const int spare = name == "kilobytes" ? kSpareKilobytes : name == "objects" ? earlyHigh / 50 : 0;
        // One listener leaked a round, over 200 rounds, gives at most 100 extra in the second
        // quarter but at least 151 in the last, and fails. Tweens and listeners get no spare,
        // objects 2 percent.
        EXPECT_LE(lateLow, earlyHigh + spare) << name << ": " << testing::PrintToString(readings);
    }
}

}  // namespace
}  // namespace keyhole::test
