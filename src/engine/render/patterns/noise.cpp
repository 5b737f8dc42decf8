/*
 * Derives repeatable random numbers from a cell, a channel and a seed, with nothing stored but
 * period and seed. At hashes one cell, Smooth blends four such values, Clouds sums Smooth at finer
 * scales, and RegionAt strews a point in each cell and finds the nearest. All of them reach the
 * grid through At, which wraps the cell, so the results repeat.
 */
#include "engine/render/patterns/noise.h"

#include <array>

namespace keyhole::engine {

namespace {

std::uint32_t Wrapped(float value, int period) {
    int cell = static_cast<int>(value);
    // The cast cuts towards 0, so negatives need a step down: -0.3 becomes -1, and with period 4
    // cell 3.
    if (cell > value) --cell;
    if (cell >= 0 && cell < period) return cell;
    return (cell % period + period) % period;
}

}  // namespace

float TilingNoise::At(Vec2 cell, int channel) const {
    std::uint32_t bits = Wrapped(cell.x, _period.x) * 0x8DA6B343u + Wrapped(cell.y, _period.y) * 0xD8163841u +
                         (static_cast<std::uint32_t>(_seed) * 31 + channel + 1) * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float TilingNoise::Smooth(Vec2 point, int channel) const {
    const Vec2 cell = glm::floor(point);
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, point - cell);
    return glm::mix(glm::mix(At(cell, channel), At(cell + Vec2(1, 0), channel), share.x),
                    glm::mix(At(cell + Vec2(0, 1), channel), At(cell + 1.0f, channel), share.x), share.y);
}

float TilingNoise::Clouds(Vec2 point, int octaves, int channel) const {
    float sum = 0;
    float total = 0;
    for (int scale = 1; scale < 1 << octaves; scale *= 2) {
        // Shifted apart, so that the octaves' grids do not line up.
        const Vec2 place = point * static_cast<float>(scale) + 0.37f * scale;
        // The period grows with the scale, so every octave repeats over the same distance. Needs
        // at least one octave, or the sum is divided by 0.
        sum += TilingNoise(_period * scale, _seed + scale).Smooth(place, channel) / scale;
        total += 1.0f / scale;
    }
    return sum / total;
}

TilingNoise::Region TilingNoise::RegionAt(Vec2 point) const {
    const Vec2 home = glm::floor(point);
    std::array<Vec2, 9> offsets;
    const auto cellOf = [home](int i) { return home + Vec2(i % 3 - 1, i / 3 - 1); };
    int nearest = 0;
    for (int i = 0; i < 9; ++i) {
        // Points keep 0.1 away from their cell's sides.
        offsets[i] = cellOf(i) + Vec2(At(cellOf(i), 1), At(cellOf(i), 2)) * 0.8f + 0.1f - point;
        if (glm::dot(offsets[i], offsets[i]) < glm::dot(offsets[nearest], offsets[nearest])) nearest = i;
    }
    float edge = 1;
    for (int i = 0; i < 9; ++i) {
        // Against itself the nearest point has no direction to normalise.
        if (i == nearest) continue;
        // Distance to the line midway between the two points, where their regions meet.
        edge =
            std::min(edge, glm::dot(offsets[i] + offsets[nearest], glm::normalize(offsets[i] - offsets[nearest])) / 2);
    }
    return {cellOf(nearest), edge};
}

}  // namespace keyhole::engine
