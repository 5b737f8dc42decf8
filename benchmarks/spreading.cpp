#include <benchmark/benchmark.h>

#include "ui/arrows/spread_out.h"

namespace keyhole::ui {
namespace {

using engine::Rect;

/// Eight labels of tasks that lie one behind another, so that each must be pushed past all the ones before it.
void SpreadCrowdedLabels(benchmark::State& state) {
    const Spreading screen{.room = {{0, 0}, {1280, 720}},
                           .inTheWay = {{{0, 0}, {300, 260}}, {{20, 480}, {340, 700}}, {{860, 20}, {1260, 140}}},
                           .gap = 8,
                           .stickiness = 40};
    std::vector<Rect> labels;
    for (int i = 0; i < 8; ++i) {
        const Vec2 corner(560 + 12.0f * i, 330 + 6.0f * i);
        labels.push_back({corner, corner + Vec2(180, 52)});
    }
    for (auto _ : state) benchmark::DoNotOptimize(SpreadOut(screen, labels, {}));
}

BENCHMARK(SpreadCrowdedLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keyhole::ui
