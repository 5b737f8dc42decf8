#include <benchmark/benchmark.h>

#include "app/types.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"

namespace keyhole::engine {
namespace {

struct Stage {
    Window window{{.offscreen = true}};
    World world{app::GameTypes(), {.contentDirectory = FindContentDirectory()}};
};

void FullScreenQuad(benchmark::State& state) {
    const Stage stage;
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

BENCHMARK(FullScreenQuad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SixRobots)->Arg(3)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace keyhole::engine
