#include <benchmark/benchmark.h>

#include "app/types.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace keyhole::engine {
namespace {

/// The argument is the number of idle objects round them, which should not matter.
void SixRunningRobots(benchmark::State& state) {
    World world(app::GameTypes(), {.contentDirectory = FindContentDirectory()});
    for (int object = 0; object < state.range(0); ++object) Object::Create("Idle");
    for (int robot = 0; robot < 6; ++robot)
        Template<Animator>("characters/robot").Instantiate()->SetBool("IsRunning", true);
    while (state.KeepRunning()) world.Step(1.0f / 60);
}
BENCHMARK(SixRunningRobots)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keyhole::engine
