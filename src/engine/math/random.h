#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace keyhole::engine {

/// A repeatable stream of random numbers. What only decorates (particles, noise) keeps a stream of its own, so that
/// drawing or sounding never changes the game.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// 0..1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From min to max - 1; min when that is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's stream, which belongs to the running world.
struct Random {
    static float Value();
    static float Range(float min, float max);
    /// From min to max - 1; min when that is empty.
    static int Range(int min, int max);
    /// A position in a collection of that size.
    static int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
};

}  // namespace keyhole::engine
