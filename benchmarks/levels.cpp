/*
 * Times loading a scene with and without baking its level, so the difference within a pair is what
 * BakeAll costs. The window is shared by the iterations, while the world and the scene are built
 * and torn down in each one.
 */
#include <benchmark/benchmark.h>

#include "app/types.h"
#include "engine/engine.h"
#include "engine/level/level.h"
#include "engine/platform/window.h"
#include "engine/render/still_life.h"

namespace keyhole::engine {
namespace {

/// From the files to lit geometry and painted materials, with nothing read before.
void LoadLevel(benchmark::State& state, const char* scene, bool bakes) {
    const Window window{{.offscreen = true}};
    while (state.KeepRunning()) {
        const World world{app::GameTypes(), {.contentDirectory = FindContentDirectory()}};
        Picture picture;
        picture.scene = scene;
        // Declared after the world, so the scene is destroyed before it. With bakes set, the scene
        // must hold a Level.
        const std::unique_ptr<Scene> built = BuildInert(picture);
        if (bakes) built->Root().GetComponentInChildren<Level>(true)->BakeAll();
    }
}

BENCHMARK_CAPTURE(LoadLevel, ArchiveUndrawn, "archive-1", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, Archive, "archive-1", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, FunfairUndrawn, "funfair-5", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, Funfair, "funfair-5", true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keyhole::engine
