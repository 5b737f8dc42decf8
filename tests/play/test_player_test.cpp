#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/pursuit_states.h"
#include "characters/player/player.h"
#include "drive/autoplay/rounds.h"
#include "support/test_world.h"

namespace keyhole::drive {
namespace {

using characters::UnitRole;

constexpr int kSeeds = 5;
constexpr int kLevelsInChapter = 5;

RoundReport PlaySoundly(const RoundPlan& plan) {
    SCOPED_TRACE(fmt::format("level {}, seed {}", plan.level, plan.seed));
    const RoundReport report = PlayRound(plan);
    EXPECT_EQ(report.errors, 0);
    EXPECT_FALSE(report.conduct.someoneLeftTheLevel);
    EXPECT_LT(report.conduct.longestStall, 5);
    EXPECT_GT(report.conduct.closestPass, 0.5f);
    EXPECT_LT(report.conduct.sliding + report.conduct.twitching, report.conduct.moving * 0.05f);
    return report;
}

// keyhole-rates plays every level; here one of each chapter stands for the rest.
class AChapter : public testing::TestWithParam<int> {};

TEST_P(AChapter, CanBeWonOnBothSides) {
    const int level = GetParam() * kLevelsInChapter + 1 + GetParam() % kLevelsInChapter;
    for (const UnitRole role : {UnitRole::Victim, UnitRole::Hunter}) {
        bool won = false;
        for (std::uint64_t seed = 1; seed <= kSeeds && !won; ++seed) won = PlaySoundly({level, role, seed}).Won();
        EXPECT_TRUE(won) << "level " << level << " as " << engine::EnumName(role);
    }
}

INSTANTIATE_TEST_SUITE_P(TestPlayer, AChapter, testing::Range(0, 6));

TEST(TestPlayer, WinsMostRoundsOfTheFirstChapterButNoneByStandingStill) {
    int wins = 0;
    for (int level = 1; level <= kLevelsInChapter; ++level) wins += PlaySoundly({level, UnitRole::Victim, 7}).Won();
    EXPECT_GT(wins, kLevelsInChapter / 2);
    EXPECT_FALSE(PlaySoundly({.standsStill = true}).Won());
}

TEST(TestPlayer, IsChasedMoreSlowlyThanBotsAre) {
    int chases = 0;
    const auto watch = [&chases](Driver&) {
        const flow::PlayersHolder& units = *flow::PlayersHolder::Instance;
        const characters::Enemy& hunter = *units.Enemies.back();
        const auto* pursuit =
            dynamic_cast<const characters::PursuitEnemyState*>(hunter.StateMachine->currentAnimState.Get());
        const bool chased = pursuit && pursuit->target == units.Player.Get();
        if (chased && chases++ == 0) {
            EXPECT_FALSE(hunter.Movement->IsRun());
        }
    };
    for (std::uint64_t seed = 1; seed <= kSeeds && chases == 0; ++seed)
        PlayRound({.seed = seed, .standsStill = true, .eachFrame = watch});
    EXPECT_GT(chases, 0);
}

}  // namespace
}  // namespace keyhole::drive
