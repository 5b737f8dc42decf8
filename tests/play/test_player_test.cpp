/*
 * Lets the automatic test player play rounds and judges both its results and how the units behave.
 * PlayRound takes a plan with level, role and seed and gives a report; PlaySoundly adds the checks
 * of conduct that a lost round must pass as well. Two tests hand in a function that runs each
 * frame and looks at the live units, one for how the hunter chases, one for what the player knows
 * of bots behind walls. These also count that the watched case came up, so they cannot pass on an
 * empty round.
 */
#include "characters/bots/enemy_parts.h"
#include "characters/bots/states/pursuit_states.h"
#include "characters/player/player.h"
#include "drive/autoplay/knowledge.h"
#include "drive/autoplay/rounds.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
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
    // Sliding and twitching together must stay below a twentieth of the movement: under 5 for 100.
    EXPECT_LT(report.conduct.sliding + report.conduct.twitching, report.conduct.moving * 0.05f);
    return report;
}

// keyhole-rates plays every level; here one of each chapter stands for the rest.
class AChapter : public testing::TestWithParam<int> {};

TEST_P(AChapter, CanBeWonOnBothSides) {
    // Takes another place in each chapter: parameters 0 to 5 give levels 1, 7, 13, 19, 25 and 26.
    const int level = GetParam() * kLevelsInChapter + 1 + GetParam() % kLevelsInChapter;
    for (const UnitRole role : {UnitRole::Victim, UnitRole::Hunter}) {
        bool won = false;
        // Stops at the first win, so the further seeds are played just after losses.
        for (std::uint64_t seed = 1; seed <= kSeeds && !won; ++seed) won = PlaySoundly({level, role, seed}).Won();
        EXPECT_TRUE(won) << "level " << level << " as " << engine::EnumName(role);
    }
}

// Range leaves out its end, so the chapters run from 0 to 5.
INSTANTIATE_TEST_SUITE_P(TestPlayer, AChapter, testing::Range(0, 6));

TEST(TestPlayer, WinsMostRoundsOfTheFirstChapterButNoneByStandingStill) {
    int wins = 0;
    for (int level = 1; level <= kLevelsInChapter; ++level) wins += PlaySoundly({level, UnitRole::Victim, 7}).Won();
    // 5 / 2 is 2 in whole numbers, so at least three wins are needed.
    EXPECT_GT(wins, kLevelsInChapter / 2);
    EXPECT_FALSE(PlaySoundly({.standsStill = true}).Won());
}

TEST(TestPlayer, IsChasedMoreSlowlyThanBotsAre) {
    int chases = 0;
    const auto watch = [&chases](Driver&) {
        const flow::PlayersHolder& units = *flow::PlayersHolder::Instance;
        const characters::Enemy& hunter = *units.Enemies.back();
        // Gives null while the hunter is in another state, which then counts as no chase.
        const auto* pursuit =
            dynamic_cast<const characters::PursuitEnemyState*>(hunter.StateMachine->currentAnimState.Get());
        const bool chased = pursuit && pursuit->target == units.Player.Get();
        // Counts frames of pursuit, not separate chases. The increment runs only while the player
        // is chased, so the pace is checked once, on the first such frame.
        if (chased && chases++ == 0) {
            EXPECT_FALSE(hunter.Movement->IsRun());
        }
    };
    for (std::uint64_t seed = 1; seed <= kSeeds && chases == 0; ++seed)
        PlayRound({.seed = seed, .standsStill = true, .eachFrame = watch});
    EXPECT_GT(chases, 0);
}

/// Counts what the seeing test player knew of the bots that a wall hid from its camera all along.
class SeeingPlayer : public testing::Test {
protected:
    void Watch() {
        const flow::PlayersHolder& units = *flow::PlayersHolder::Instance;
        const auto& level = *units.GetObject().GetScene().Root().GetComponentInChildren<flow::GameplayLevelInfo>();
        const Knowledge known = _eyes->Look(*units.Player, level);
        for (const characters::Enemy* bot : units.Enemies) {
            // A bot met for the first time gets 0 here, so one that has not been in view yet
            // counts as hidden since the clock began.
            float& hiddenSince = _hiddenSince[bot];
            // Moved along while the bot is in view, so the difference below is the time since it
            // was last seen.
            if (!IsBehindAWall(*bot)) hiddenSince = Time::Now();
            const bool isKnown = std::ranges::count(known.prey, bot, &Knowledge::Prey::unit) > 0;
            const bool wasHiddenAllAlong = Time::Now() - hiddenSince > kLongerThanItsDelay;
            hiddenButKnown += isKnown && wasHiddenAllAlong;
            // Dead bots are left out, because not knowing of them says nothing about walls.
            hiddenAndUnknown += !isKnown && wasHiddenAllAlong && bot->isAlive;
            seen += isKnown;
        }
    }

    int hiddenButKnown = 0;
    int hiddenAndUnknown = 0;
    int seen = 0;

private:
    // What the player knows may lag behind what it sees. A bot last in view at 10.0 is not counted
    // at 10.4, but is at 10.6.
    static constexpr float kLongerThanItsDelay = 0.5f;

    static bool IsBehindAWall(const characters::Unit& bot) {
        using engine::LayerMask;
        const Vec3 eye = Ref(engine::Camera::Main())->GetTransform().Position();
        // Both heights must be blocked, so a bot with one of the two points in view is not hidden.
        return std::ranges::all_of(std::array{1.0f, 1.6f}, [&](float height) {
            const Vec3 point = bot.Position() + engine::kUp * height;
            // The ray ends at the point itself, so a wall beyond the bot does not hide it.
            return engine::Physics::Raycast({eye, point - eye}, glm::distance(eye, point),
                                            LayerMask::Named("Default") | LayerMask::Named("InnerWall"),
                                            engine::TriggerInteraction::Ignore)
                .has_value();
        });
    }

    std::unique_ptr<Eyes> _eyes = MakeSeeingEyes();
    std::map<const characters::Enemy*, float> _hiddenSince;
};

TEST_F(SeeingPlayer, KnowsNothingOfABotBehindAWall) {
    const auto watch = [this](Driver&) {
        // Frames before and after the actual play are skipped.
        if (CurrentStateName() == "Gameplay") Watch();
    };
    const RoundReport report = PlayRound({.role = UnitRole::Hunter, .eachFrame = watch, .seen = true});
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(hiddenButKnown, 0);
    // Both happened, so the test shows something.
    EXPECT_GT(hiddenAndUnknown, 0);
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace keyhole::drive
