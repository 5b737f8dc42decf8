/*
 * Plays seeded rounds of the given levels and prints how often the test player wins. For each
 * level, main asks one Tally for three results: hiding, seeking and standing still. Tally::Play
 * runs the seeds, adds their conduct to a shared total and clears the sound flag when a result is
 * unacceptable. After the last level that flag decides the exit code, so one bad round marks the
 * whole run while the remaining rounds are still played.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "drive/autoplay/rounds.h"

namespace {

using namespace keyhole;
using characters::UnitRole;

struct Options {
    std::vector<int> levels;
    int seeds = 5;
    int firstSeed = 1;
    bool rounds = false;
    bool hidingOnly = false;
    bool seekingOnly = false;
    bool seen = false;
    bool json = false;
    std::string trace;
    drive::DriverOptions driver;
};

/// Plays rounds and keeps the totals.
class Tally {
public:
    // Only a reference to the options is kept, so they must outlive the tally; main declares them
    // first.
    explicit Tally(const Options& options) : _options(options) {
        if (!options.trace.empty()) _trace.open(options.trace);
    }

    /// The wins of one side of a level, and how long its rounds took on average.
    std::string Play(int level, UnitRole role, bool standsStill) {
        // Standing still is played as the Victim, yet it drops out under either filter, so a
        // filtered run plays one side only.
        if (_options.hidingOnly && (standsStill || role == UnitRole::Hunter)) return "-";
        if (_options.seekingOnly && (standsStill || role == UnitRole::Victim)) return "-";
        // Standing still is the same whoever would have played.
        if (_options.seen && standsStill) return "-";
        const std::string_view side = standsStill ? "still" : role == UnitRole::Hunter ? "seek" : "hide";
        int wins = 0;
        float seconds = 0;
        // Each side gets the same seeds. With a first seed of 6 and 5 seeds, these are 6 to 10,
        // which lets a run be continued without repeating rounds.
        for (int seed = _options.firstSeed; seed < _options.firstSeed + _options.seeds; ++seed) {
            const std::string name = fmt::format("{},{},{}", level, side, seed);
            const auto trace = [&](drive::Driver& driver) { Trace(name, driver); };
            const drive::RoundReport report = drive::PlayRound(
                {level, role, static_cast<std::uint64_t>(seed), standsStill, trace, _options.seen}, _options.driver);
            wins += report.Won();
            seconds += report.seconds;
            _conduct.Add(report.conduct);
            // A lost round is not faulty; only errors, a character outside the level or a stall of
            // five seconds or more are.
            const bool faulty =
                report.errors > 0 || report.conduct.someoneLeftTheLevel || report.conduct.longestStall >= kLongStall;
            sound &= !faulty;
            // Faulty rounds are reported even without --rounds. They go to stderr, so the table or
            // JSON on stdout stays whole.
            if (!faulty && !_options.rounds) continue;
            fmt::print(stderr, "{}: {} after {:.0f} s with {} done; {} errors, longest stall {:.1f} s{}\n", name,
                       report.outcome, report.seconds, report.tasksDone, report.errors, report.conduct.longestStall,
                       report.conduct.someoneLeftTheLevel ? ", someone left the level" : "");
        }
        // The player that sees only the screen may lose a side; only the one that knows everything must win each.
        sound &= standsStill ? wins == 0 : wins > 0 || _options.seen;
        const float mean = seconds / static_cast<float>(_options.seeds);
        if (_options.json && !standsStill) {
            // Doubled braces come out as single ones. The still side is left out of the JSON,
            // though its rounds are played and count towards the exit code.
            fmt::print(R"({{"level": {}, "side": "{}", "won": {}, "played": {}, "seconds": {:.1f}}})"
                       "\n",
                       level, side, wins, _options.seeds, mean);
        }
        return fmt::format("{}/{} in {:.0f} s", wins, _options.seeds, mean);
    }

    void PrintConduct() const {
        // Turns seconds into percent of the moving time: with 200 s moved, 3 s of sliding gives
        // 1.50%. The floor of one second avoids a division by zero when no bot moved.
        const float percent = 100 / std::max(_conduct.moving, 1.0f);
        fmt::print(
            "\nBots moved for {:.0f} s: {:.2f}% sliding, {:.2f}% twitching, {:.2f}% on the spot. Longest stall {:.1f} "
            "s, closest pass {:.2f}.\n",
            _conduct.moving, _conduct.sliding * percent, _conduct.twitching * percent,
            _conduct.runningOnTheSpot * percent, _conduct.longestStall, _conduct.closestPass);
    }

    // Starts true and is only ever cleared, so a later good round cannot hide an earlier bad one.
    bool sound = true;

private:
    static constexpr float kLongStall = 5;
    static constexpr int kFramesBetweenTraces = 6;

    // Called through the callback that Play gives to each round, it writes one line per character
    // on every sixth frame. The player is character 0 and the bots follow from 1, in the order of
    // the look.
    void Trace(const std::string& round, const drive::Driver& driver) {
        if (!_trace.is_open() || Time::Frame() % kFramesBetweenTraces != 0) return;
        const drive::GameLook look = driver.Look();
        const auto write = [&](int who, std::string_view state, const std::vector<float>& at) {
            _trace << fmt::format("{},{:.1f},{},{},{:.2f},{:.2f}\n", round, Time::RealNow(), who, state, at[0], at[2]);
        };
        write(0, look.state, look.player.position);
        for (int i = 0; i < std::ssize(look.bots); ++i) write(i + 1, look.bots[i].state, look.bots[i].position);
    }

    const Options& _options;
    std::ofstream _trace;
    drive::Conduct _conduct;
};

}  // namespace

// Returns 0 for a sound run, 1 for an unsound one and 2 when an exception stops it. CLI11_PARSE
// leaves early with its own code when the arguments do not parse or help is asked for.
int main(int argc, char** argv) {
    Options options;
    CLI::App command(
        "Lets the test player play levels, and prints how often it wins. Fails when a side of a level is never won, "
        "standing still wins, or a round goes wrong.",
        "keyhole-rates");
    command.add_option("levels", options.levels, "Level numbers, five to a chapter")
        ->required()
        ->check(CLI::PositiveNumber);
    command.add_option("--seeds", options.seeds, "Rounds for each side of a level")->check(CLI::PositiveNumber);
    command.add_option("--first-seed", options.firstSeed, "The seed of the first round; the others follow it")
        ->check(CLI::NonNegativeNumber);
    command.add_flag("--seen", options.seen,
                     "The test player knows only what the screen shows, and acts a moment late; standing still is "
                     "not played");
    command.add_flag("--json", options.json, "Print a line of JSON for each level and side in place of the table");
    command.add_flag("--hiding", options.hidingOnly,
                     "Play only the hiding side, which is the quickest way to tune difficulty");
    // Together the two filters would leave nothing to play, so the parser refuses the pair.
    command.add_flag("--seeking", options.seekingOnly, "Play only the seeking side")->excludes("--hiding");
    command.add_flag("--rounds", options.rounds, "Report every round");
    command.add_option("--trace", options.trace,
                       "Write lines of level, side, seed, time, character, state, x and z to this file");
    command.add_option("--content", options.driver.content, "The content folder");
    CLI11_PARSE(command, argc, argv);
    Log::SetFilter(engine::LogLevel::Warning);

    try {
        Tally tally(options);
        if (!options.json) fmt::print("| Level | Hiding | Seeking | Standing still |\n|---|---|---|---|\n");
        for (const int level : options.levels) {
            const std::string hiding = tally.Play(level, UnitRole::Victim, false);
            const std::string seeking = tally.Play(level, UnitRole::Hunter, false);
            const std::string still = tally.Play(level, UnitRole::Victim, true);
            if (!options.json) fmt::print("| {} | {} | {} | {} |\n", level, hiding, seeking, still);
            // Output to a pipe or file is buffered, so without this a long run would show its
            // finished levels late.
            std::fflush(stdout);
        }
        if (!options.json) tally.PrintConduct();
        return tally.sound ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
