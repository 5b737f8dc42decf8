/*
 * Draws repeatable random numbers and shapes them into ranges, discs and spheres. Everything in
 * RandomSource comes from Next, which advances a single state, so the number and order of draws
 * decide all later results. Random passes its calls to the source of the current world.
 */
#include "engine/math/random.h"

#include "engine/scene/world.h"

namespace keyhole::engine {

std::uint64_t RandomSource::Next() {
    // SplitMix64: the same numbers with every standard library.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose circle holds
    // a quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // The direction is drawn in a statement of its own because the operands of a product have no
    // fixed order of evaluation.
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

float Random::Value() {
    return GetWorld().GetRandom().Value();
}
float Random::Range(float min, float max) {
    return GetWorld().GetRandom().Range(min, max);
}
int Random::Range(int min, int max) {
    return GetWorld().GetRandom().Range(min, max);
}
Vec2 Random::InsideUnitCircle() {
    return GetWorld().GetRandom().InsideUnitCircle();
}
Vec3 Random::InsideUnitSphere() {
    return GetWorld().GetRandom().InsideUnitSphere();
}
Vec3 Random::OnUnitSphere() {
    return GetWorld().GetRandom().OnUnitSphere();
}

}  // namespace keyhole::engine
