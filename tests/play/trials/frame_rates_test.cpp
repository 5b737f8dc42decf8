/*
 * Plays the same script at several frame rates and checks that speeds, durations and wins do not
 * depend on the rate. Play goes through the tutorial, an ad and a round, and collects named
 * readings in `_readings`, most of them through Clock. The first test compares these with the
 * readings at the first rate. The second leaves the scripted game aside and compares the wins of
 * whole rounds from drive::PlayRound.
 */
#include "drive/autoplay/rounds.h"
#include "play/trials/trial.h"

namespace keyhole::test {
namespace {

using characters::UnitRole;
using engine::TouchPhase;

// The first rate is the yardstick for the others in both tests.
constexpr std::array kRates{60, 30, 144};

// The tolerance is absolute and in the unit of the value: seconds, degrees or distance.
struct Reading {
    float value;
    float tolerance;
};
using Readings = std::map<std::string, Reading>;

// Drops the height, the middle of three coordinates.
Vec2 Ground(const std::vector<float>& position) {
    return {position[0], position[2]};
}

class FrameRatesTrial : public Playing {
protected:
    /// A few frames at the slowest rate.
    static constexpr float kMoment = 0.15f;

    Readings Play(int fps) {
        options.fps = fps;
        _readings.clear();
        Install(Riches());
        Game().Until("Tutorial", 10);
        Game().Wait(3);
        TurnAndWalk();
        Game().SetAutoplay(true);
        Clock(
            "the tutorial", [this] { Game().Until("TutorialVictory", 90); }, 2);
        ReturnToLobby(Game());

        Tap({"Seek", "Offer0"});
        Clock("an ad", [this] { WatchAd(); });
        Game().Until("StartSeekGameplay", 10);
        Clock("the countdown", [this] { Game().Until("Gameplay", 10); });
        // The bots are sampled inside the clocked stretch, so those fifteen seconds belong to the
        // round's measured length.
        Clock("a round", [this] {
            _readings["the bots' speed"] = {BotsSpeed(), 0.25f};
            Game().Until("TimeIsUpGameOver", 2 * kRoundSeconds);
        });
        return _readings;
    }

private:
    void Clock(const std::string& name, const std::function<void()>& play, float tolerance = kMoment) {
        const float start = Time::RealNow();
        play();
        _readings[name] = {Time::RealNow() - start, tolerance};
    }

    void TurnAndWalk() {
        const drive::GameLook::Player start = Look().player;
        const Vec2 from{900, 400};
        // The slide is cut into 15 moves at 30 frames a second, 30 at 60 and 72 at 144, but covers
        // 200 in all of them, so the turn should come out the same.
        const int frames = options.fps / 2;
        Game().Touch(TouchPhase::Down, 0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Game().Touch(TouchPhase::Move, 0, from + Vec2(200.0f * static_cast<float>(frame) / frames, 0));
        }
        Game().Touch(TouchPhase::Up, 0, from + Vec2(200, 0));
        Game().Wait(1);
        // The remainder folds the difference into -180 to 180: from 350 to 10 degrees is a turn of
        // 20, not of -340.
        _readings["a turn"] = {std::remainder(Look().player.yaw - start.yaw, 360.0f), 2};

        Game().WaitFor([this] { return Game().FindControl("Joystick").has_value(); }, 5);
        engine::GetInput().FeedKey(engine::Key::W, true);
        Game().Wait(0.5f);
        engine::GetInput().FeedKey(engine::Key::W, false);
        Game().Wait(1);
        _readings["a walk"] = {glm::distance(Ground(start.position), Ground(Look().player.position)), 0.25f};
    }

    /// Of a bot in full stride: nine samples in ten are slower.
    float BotsSpeed() {
        // Six divides all the rates, so a sample lasts whole frames: 10 at 60, 5 at 30 and 24 at
        // 144.
        constexpr int kSamplesASecond = 6;
        std::vector<float> speeds;
        for (int sample = 0; sample < 15 * kSamplesASecond; ++sample) {
            const auto before = Look().bots;
            Game().Wait(1.0f / kSamplesASecond);
            const auto after = Look().bots;
            // Bots are paired by index, and the shorter list sets the end in case their number
            // changes between two looks.
            for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
                const float way = glm::distance(Ground(before[i].position), Ground(after[i].position));
                // Less than 0.1 in a sixth of a second counts as standing and would pull the
                // result down.
                if (way > 0.1f) speeds.push_back(way * kSamplesASecond);
            }
        }
        std::ranges::sort(speeds);
        // Of 200 sorted speeds this takes index 180. If no bot moved, `at` throws instead of
        // reading past the end.
        return speeds.at(speeds.size() * 9 / 10);
    }

    Readings _readings;
};

TEST_F(FrameRatesTrial, SpeedsAndTimersAgree) {
    Readings usual;
    for (const int fps : kRates) {
        for (const auto& [name, reading] : Play(fps)) {
            fmt::print("{} at {} frames a second: {:.2f}\n", name, fps, reading.value);
            // A reading that is zero at all rates would agree with itself, so it must first stand
            // clear of its own tolerance. The turn may be negative.
            EXPECT_GT(std::abs(reading.value), reading.tolerance) << name;
            // `emplace` leaves an existing entry alone and returns it, so the first rate fills
            // `usual` and the later ones are held against it.
            EXPECT_NEAR(reading.value, usual.emplace(name, reading).first->second.value, reading.tolerance) << name;
        }
    }
}

/// No two rounds run alike at different rates, since the dice fall in other frames. Their sums have to.
TEST_F(FrameRatesTrial, OutcomesAgree) {
    // With 60 rounds the allowed difference is 3 * sqrt(30), about 16 wins. With the short form's
    // 2 it is 3, more than two rounds can differ by, so there only the conduct check can fail.
    const int rounds = ShortOrLong(2, 60);
    // Three standard deviations of the difference between two runs of even chances.
    const float chance = 3 * std::sqrt(static_cast<float>(rounds) / 2);
    for (const UnitRole role : {UnitRole::Victim, UnitRole::Hunter}) {
        std::vector<int> wins;
        for (const int fps : kRates) {
            float seconds = 0;
            wins.push_back(0);
            for (int round = 0; round < rounds; ++round) {
                // The arguments depend on the round and the role alone, so all rates play the same
                // list: round 31 gives 2 and 32.
                const auto report = drive::PlayRound({1 + round % 30, role, 1u + round}, {.fps = fps});
                EXPECT_FALSE(report.conduct.someoneLeftTheLevel) << "round " << round << " at " << fps;
                wins.back() += report.Won();
                seconds += report.seconds;
            }
            fmt::print("{} at {} frames a second: {} of {} won, in {:.1f} s each\n", engine::EnumName(role), fps,
                       wins.back(), rounds, seconds / static_cast<float>(rounds));
            EXPECT_NEAR(wins.back(), wins.front(), chance);
        }
    }
}

}  // namespace
}  // namespace keyhole::test
