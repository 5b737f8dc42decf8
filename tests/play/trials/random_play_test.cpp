/*
 * Lets a RandomPlayer loose on the game in spells, with a restart or a walk back to the lobby
 * after each. The seed fixes the player's dice and the options. Apart from what the fixture
 * checks, a run fails when ReturnToLobby throws because it finds no way.
 */
#include "drive/autoplay/rounds.h"
#include "play/trials/random_player.h"
#include "play/trials/trial.h"

namespace keyhole::test {
namespace {

constexpr int kLevels = 30;
constexpr int kSpells = 3;
constexpr float kSpellSeconds = 100;

/// The parameter is the seed. The long form plays 120 times five minutes: ten hours.
class RandomPlayTrial : public Playing, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayTrial, NothingGoesWrongAndThereIsAWayBackToTheLobby) {
    const int seed = GetParam();
    RandomPlayer player(seed);
    options.seed = seed;
    options.dev = seed % 3 == 2;
    options.fps = player.OneOf(std::array{15, 30, 30, 60});
    // Seeds 0, 4, 8 and so on start with nothing saved, the others with riches and 1 to 30 as
    // their progress.
    const bool isNewcomer = seed % 4 == 0;
    Install(isNewcomer ? SavedState() : Riches());
    if (!isNewcomer) drive::SaveProgressUpTo(1 + player.Roll(kLevels));

    float seconds = 0;
    for (int spell = 0; spell < kSpells; ++spell) {
        const float start = Time::RealNow();
        player.Play(Game(), kSpellSeconds);
        seconds += Time::RealNow() - start;
        if (player.Roll(4) == 0) Game().Bench(1);
        if (player.Roll(3) == 0) {
            // Moves the date by -1 to 2 days, so the game also meets a clock that was set back.
            options.today = std::chrono::sys_days(options.today) + std::chrono::days(player.Roll(4) - 1);
            Restart();
        } else {
            ReturnToLobby(Game());
        }
    }
    ReturnToLobby(Game());
    fmt::print("{:.0f} s of random play in {}\n", seconds, fmt::join(player.statesSeen, " "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTrial, testing::Range(0, ShortOrLong(6, 120)));

}  // namespace
}  // namespace keyhole::test
