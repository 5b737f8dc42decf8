/*
 * Measures each chosen level, then one session over all of them, and holds the worst of each
 * figure against its target. Each trial runs in a forked child that hands its figures back through
 * shared memory, while the parent prints and judges. The array of columns shapes both the table of
 * levels and the verdict, so a new entry appears in both. The program returns 0 when all targets
 * are met, 1 when one is missed and 2 when a trial fails.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <numeric>

#include "measure/trials.h"

namespace {

using namespace keyhole;
using measure::LevelFigures;

constexpr int kLevelCount = 30;
constexpr double kMostMegabytes = 250;

// The pointer to member picks one figure out of a row, so the same loops can print and compare
// them all. A column with no target is shown but cannot be missed.
struct Column {
    std::string_view title;
    double LevelFigures::*figure;
    int decimals;
    std::optional<double> target;
};

constexpr Column kColumns[] = {
    {"Simulation, median ms", &LevelFigures::simulation, 3, 0.3},
    {"Simulation, 99% ms", &LevelFigures::simulationP99, 2, 2},
    {"Drawing, ms", &LevelFigures::drawing, 1},
    {"Drawing, quads", &LevelFigures::quads, 1, 8},
    {"Longest frame, ms", &LevelFigures::longestFrame, 0},
    {"Longest frame, in usual ones", &LevelFigures::longestInUsual, 1, 3},
    {"Load, ms", &LevelFigures::load, 0, 300},
    {"Memory, MB", &LevelFigures::megabytes, 0, kMostMegabytes},
};

/// Runs a trial in a process of its own, so that it finds nothing loaded and its memory is its own.
template <class Trial>
auto Apart(const Trial& trial) {
    using Figures = decltype(trial());
    // Shared, so that what the child writes reaches the parent; private memory would be split by
    // the fork. The figures must hold their values in themselves, as a pointer to the child's heap
    // means nothing here.
    void* shared = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Text still in the buffer would be copied into the child and printed a second time when it
    // exits.
    std::fflush(stdout);
    // A failed mapping is treated as a failed fork, so one test below covers both.
    const pid_t child = shared == MAP_FAILED ? -1 : fork();
    if (child == 0) {
        new (shared) Figures(trial());
        // Ends the child here, or it would go on with the parent's report. A trial that throws
        // leaves through the catch in main instead, and the parent sees that status of 2 as a
        // failure.
        std::exit(0);
    }
    int status = 0;
    // The status is also not zero when a signal killed the child, so a crash counts as a failed
    // trial.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("a trial failed");
    return *static_cast<const Figures*>(shared);
}

/// The table of each figure beside its target.
class Verdict {
public:
    Verdict() { fmt::print("\n| Figure | Worst | Target | |\n|---|---|---|---|\n"); }

    void Add(std::string_view title, double value, int decimals, std::optional<double> target) {
        // A value equal to its target still meets it.
        const bool misses = target && value > *target;
        isMet &= !misses;
        fmt::print("| {} | {:.{}f} | {} | {} |\n", title, value, decimals, target ? fmt::format("{}", *target) : "none",
                   misses ? "MISSED" : "");
    }

    bool isMet = true;
};

bool Report(const measure::Options& options, const std::vector<int>& levels) {
    fmt::print("| Level |");
    for (const Column& column : kColumns) fmt::print(" {} |", column.title);
    fmt::print("\n|---|");
    // The two extra dashes stand for the blanks around a title: "Load, ms" has 8 characters and
    // gets 10.
    for (const Column& column : kColumns) fmt::print("{:->{}}|", "", column.title.size() + 2);
    fmt::print("\n");
    std::vector<LevelFigures> rows;
    for (const int level : levels) {
        rows.push_back(Apart([&] { return measure::MeasureLevel(options, level); }));
        fmt::print("| {:5} |", level);
        for (const Column& column : kColumns) {
            fmt::print(" {:{}.{}f} |", rows.back().*column.figure, column.title.size(), column.decimals);
        }
        fmt::print("\n");
    }
    const measure::SessionFigures session = Apart([&] { return measure::MeasureSession(options, levels); });

    Verdict verdict;
    for (const Column& column : kColumns) {
        // Rows were added in the order of the levels, so the position of the worst row also finds
        // its level. In a tie the first one is named.
        const auto worst = std::ranges::max_element(rows, {}, column.figure);
        verdict.Add(fmt::format("{} (level {})", column.title, levels[worst - rows.begin()]), *worst.*column.figure,
                    column.decimals, column.target);
    }
    verdict.Add("Memory after all these levels in one game, MB", session.megabytes, 0, kMostMegabytes);
    verdict.Add("Lobby ready with its pictures, ms", session.lobbyReady, 0, 2000);
    verdict.Add("Longest lobby frame, ms", session.longestLobbyFrame, 0, 50);
    return verdict.isMet;
}

}  // namespace

int main(int argc, char** argv) {
    measure::Options options;
    std::vector<int> levels(kLevelCount);
    std::iota(levels.begin(), levels.end(), 1);
    CLI::App command(
        "Plays levels at 1280 x 720, and prints the game's speed and memory. Fails when a target is missed.",
        "measure");
    command.add_option("levels", levels, "Level numbers; all if none")->check(CLI::Range(1, kLevelCount));
    command.add_flag("--busy", options.busy, "Other programs are running: estimate the times from processor time");
    command.add_option("--draw-every", options.drawEvery, "Draw every Nth frame of a round (10)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(command, argc, argv);
    Log::SetFilter(engine::LogLevel::Warning);

    try {
        return Report(options, levels) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
