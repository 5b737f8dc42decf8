/*
 * Times drawing at several scales, from a single quad and six robots to the lobby and whole rounds
 * played through a Driver. The quad and the robots build a Stage and let the benchmark library
 * time the calls. The lobby and the rounds feed frames to a FrameLog, whose counters carry the
 * result, so it needs at least one frame before Report is called.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "app/types.h"
#include "drive/autoplay/rounds.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"

namespace keyhole::engine {
namespace {

// The window is declared first, so it exists before the world is built and is destroyed after it.
struct Stage {
    Window window{{.offscreen = true}};
    World world{app::GameTypes(), {.contentDirectory = FindContentDirectory()}};
};

void FullScreenQuad(benchmark::State& state) {
    const Stage stage;
    // Drawn once untimed, so that first-use costs stay out of the measured loop.
    GetGraphics().TimeFullScreenQuad();
    while (state.KeepRunning()) GetGraphics().TimeFullScreenQuad();
}

/// The argument is their distance.
void SixRobots(benchmark::State& state) {
    const Stage stage;
    Object::Create("Eye").AddComponent<Camera>();
    for (int robot = 0; robot < 6; ++robot) {
        Template<>("characters/robot").Instantiate({robot - 2.5f, -1, state.range(0)}, Euler(0, 180, 0));
    }
    GetGraphics().TimeFrame();
    while (state.KeepRunning()) GetGraphics().TimeFrame();
    state.counters["calls"] = GetGraphics().LastFrame().drawCalls;
    state.counters["triangles"] = GetGraphics().LastFrame().triangles;
}

double ThreadMilliseconds() {
    timespec time{};
    // Counts only the CPU time of the calling thread, so sleep and other threads' work are left
    // out. A reading of 1 s and 250,000,000 ns gives 1250.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Reports the median and the worst of each figure, and the first frame's apart: it bakes the level.
class FrameLog {
public:
    void Add(drive::Driver& driver) {
        const double start = ThreadMilliseconds();
        const drive::BenchFigures frame = driver.Bench(1);
        _figures["thread_ms"].push_back(ThreadMilliseconds() - start);
        // A ratio, not a time: 6 ms of drawing against 2 ms of fill gives 3.
        _figures["fills"].push_back(frame.drawMs / frame.fillMs);
        _figures["calls"].push_back(frame.drawCalls);
        _figures["triangles"].push_back(frame.triangles);
    }

    void Report(benchmark::State& state) {
        state.counters["first_ms"] = _figures["thread_ms"][0];
        for (auto& [name, values] : _figures) {
            // The first frame keeps index 0 and only the rest are sorted. With 400 frames the
            // median is index 200, which has 199 sorted values on either side.
            std::sort(values.begin() + 1, values.end());
            state.counters[name] = values[values.size() / 2];
            state.counters[name + "_max"] = values.back();
        }
    }

private:
    std::map<std::string, std::vector<double>> _figures;
};

/// What the test player sees on its way through a level, four times a second. The argument is the level.
void DrawRound(benchmark::State& state) {
    FrameLog log;
    drive::RoundPlan plan{.level = static_cast<int>(state.range(0))};
    plan.eachFrame = [&log, frame = 0](drive::Driver& driver) mutable {
        // Logs frames 0, 15, 30 and so on. The counter lives in the lambda itself, hence mutable.
        if (frame++ % 15 == 0) log.Add(driver);
    };
    while (state.KeepRunning()) drive::PlayRound(plan);
    log.Report(state);
}

/// From the boot screen on, while the lobby's pictures are made.
void DrawLobby(benchmark::State& state) {
    FrameLog log;
    while (state.KeepRunning()) {
        drive::Driver driver;
        drive::SaveProgressUpTo(1);
        for (int frame = 0; frame < 400; ++frame) log.Add(driver);
    }
    log.Report(state);
}

BENCHMARK(DrawLobby)->Iterations(1)->Unit(benchmark::kMillisecond);
// One iteration for each level, since a second round would add its frames to the same log.
BENCHMARK(DrawRound)->DenseRange(1, 30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FullScreenQuad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SixRobots)->Arg(3)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace keyhole::engine
