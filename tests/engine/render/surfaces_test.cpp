/*
 * Checks painted patterns and particle systems by what they produce: pixels in a bitmap and counts
 * of particles. The patterns are painted directly, while the particles run in a test world loaded
 * from YAML. Neither test compares against stored pictures.
 */
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "support/test_world.h"

namespace keyhole::engine {
namespace {

/// The summed difference between two columns of pixels.
int Step(const Bitmap& bitmap, int left, int right) {
    int sum = 0;
    for (int y = 0; y < bitmap.size.y; ++y) {
        const std::uint8_t* row = &bitmap.pixels[y * bitmap.size.x * 4];
        // Pixels are four bytes wide and only the first is compared, since the layer's two colors
        // differ only in their first component.
        sum += std::abs(row[left * 4] - row[right * 4]);
    }
    return sum;
}

TEST(Patterns, EveryKindPaintsSomethingAndHasNoSeam) {
    constexpr int kSize = 96;
    for (const PatternKind kind : EnumValues<PatternKind>()) {
        // Rays fan out from one middle, and are not meant to repeat.
        if (kind == PatternKind::Fill || kind == PatternKind::Image || kind == PatternKind::Rays) continue;
        const PatternLayer layer{.kind = kind, .colors = {kBlack, Color{0.6f, 0, 0}}, .warp = 0.02f};
        const Bitmap bitmap = PaintPattern({&layer, 1}, kSize, kWhite);

        int steepest = 0;
        for (int x = 1; x < kSize; ++x) steepest = std::max(steepest, Step(bitmap, x - 1, x));
        EXPECT_GT(steepest, 0) << EnumName(kind);
        // The last column is followed by the first when tiled, so that step may be at most half
        // again the steepest one inside: 300 if that is 200.
        EXPECT_LE(Step(bitmap, kSize - 1, 0), steepest * 3 / 2) << EnumName(kind);
    }
}

TEST(Particles, ABurstDiesOutALoopLevelsOffAndRestartReachesTheChildren) {
    test::TestWorld test;
    test.Load(R"(
- name: Burst
  ParticleSystem: {burst: 5, duration: 0.2, lifetime: 0.5}
  children: [{name: Loop, ParticleSystem: {loop: true, rate: 20, lifetime: 1}}]
)");
    auto& burst = test.Get<ParticleSystem>("Burst");
    auto& loop = test.Get<ParticleSystem>("Loop");
    test.Run(0.3f);
    EXPECT_EQ(burst.Count(), 5);
    test.Run(5);
    EXPECT_FALSE(burst.IsPlaying());
    // At 20 a second and a life of 1 second, births and deaths balance at about 20.
    EXPECT_NEAR(loop.Count(), 20, 1);

    burst.Restart();
    test.Step();
    EXPECT_EQ(burst.Count(), 5);
    EXPECT_LE(loop.Count(), 1);
}

}  // namespace
}  // namespace keyhole::engine
