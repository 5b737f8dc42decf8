/*
 * Works out how much light reaches a point of the level. The constructor draws the solids and
 * walls into a map of heights, blurs a second map that tells how crowded each place is, and then
 * traces each lamp over the heights. LightAt adds up the lamps listed for a cell and darkens the
 * sum near walls and furniture, and Bake multiplies it into a mesh. Moving things get a softer
 * version with one main direction.
 */
#include "engine/level/light_baker.h"

namespace keyhole::engine {

namespace {

constexpr int kTexelsPerUnit = 4;
// Also the mark by which Trace knows a wall, compared exactly, so no solid may be this high.
constexpr float kWallHeight = 100;
// Stands for no shadow: its edge falls away from the lamp this steeply.
constexpr float kOpenSlope = -6;
constexpr float kPenumbra = 0.45f;
constexpr float kFurnitureShadow = 0.72f;
/// A surface is sampled this far in front of itself, so that it does not shade itself.
constexpr float kClearance = 0.2f;
/// The share of a lamp that also reaches what faces away from it, as if thrown back by the room.
constexpr float kBounce = 0.24f;
/// Holds bright places back, so that their colours do not burn out.
constexpr float kCompression = 0.6f;
constexpr float kExposure = 1.55f;
/// Lamps throw this share of their light upward.
constexpr float kUplight = 0.45f;
constexpr int kBlurPasses = 2;
constexpr float kCreaseDepth = 0.7f;

// Passes alternate between the two axes. The weights 0.5, 1, 1, 1, 0.5 add up to 4, so the overall
// level is kept, and the copy keeps a pass from reading what it has just written.
void Blur(Grid<Vec3>& map) {
    for (int pass = 0; pass < 2 * kBlurPasses; ++pass) {
        const Grid<Vec3> before = map;
        const Vec2i& step = kSides[pass % 2];
        ForEachCell({}, map.Size(), [&](Vec2i at) {
            const Vec3 near = before[at - step] + before[at] + before[at + step];
            map[at] = (near + 0.5f * (before[at - 2 * step] + before[at + 2 * step])) / 4.0f;
        });
    }
}

Vec3 Exposed(Vec3 light) {
    // All channels are divided alike, which keeps the hue. A brightest channel of 1 gives about
    // 0.97, and one of 4 only 1.82.
    return light * kExposure / (1 + kCompression * std::max({light.r, light.g, light.b}));
}

}  // namespace

LightBaker::LightBaker(const FloorPlan& plan, std::span<const Lamp> lamps, std::span<const Bounds> solids,
                       Color ambient)
    : _plan(plan),
      _ambient(ambient.Rgb()),
      _heights(plan.Size() * kTexelsPerUnit),
      _crowding(_heights.Size()),
      _reachesByCell(plan.Size()) {
    for (const Bounds& solid : solids) {
        const Vec2i low = glm::round(ToMap(solid.min));
        // Even a solid thinner than a texel marks one; where solids overlap, the highest counts.
        ForEachCell(low, glm::max(Vec2i(glm::round(ToMap(solid.max))) - low, 1),
                    [&](Vec2i at) { _heights[at] = std::max(_heights[at], solid.max.y); });
    }
    ForEachCell({}, _heights.Size(), [&](Vec2i at) {
        // Holds the share of wall, the share of furniture and the height times that share. Walls
        // come second and replace any furniture in them.
        if (_heights[at] > 0) _crowding[at] = {0, 1, _heights[at]};
        if (plan[at / kTexelsPerUnit].IsOpen()) return;
        _heights[at] = kWallHeight;
        _crowding[at] = {1, 0, 0};
    });
    Blur(_crowding);

    // Tracing reads the heights, so it has to wait until walls and solids are in them.
    for (const Lamp& lamp : lamps) {
        const Reach& reach = _reaches.emplace_back(Trace(lamp));
        ForEachCell({}, reach.texels.Size(), [&](Vec2i at) {
            std::vector<int>& near = _reachesByCell[(reach.corner + at) / kTexelsPerUnit];
            const int index = static_cast<int>(_reaches.size()) - 1;
            // Sixteen texels share a cell. Lamps are handled one after another, so a look at the
            // last entry is enough to list each once.
            if (reach.texels[at].x > 0.01f && (near.empty() || near.back() != index)) near.push_back(index);
        });
    }
}

Vec2 LightBaker::ToMap(Vec3 position) const {
    return _plan.ToPlan(position) * static_cast<float>(kTexelsPerUnit);
}

/// Goes outward ring by ring: a texel takes after the two that lie between it and the lamp, which softens the shadows.
LightBaker::Reach LightBaker::Trace(const Lamp& lamp) const {
    const int radius = static_cast<int>(std::ceil(lamp.range * kTexelsPerUnit));
    const Vec2i middle = glm::floor(ToMap(lamp.position));
    // A texel holds the share of light that walls let through, and the slope from the lamp to the
    // upper edge of the furniture's shadow.
    Reach reach{lamp, middle - radius, Grid<Vec2>(Vec2i(2 * radius + 1), {1, kOpenSlope})};
    // A lamp below the top of the furniture it stands in ignores solids within 1 unit instead of
    // 0.3, so that its own holder does not shade it.
    const bool isInFurniture = _heights[middle] > lamp.position.y;
    const auto leaving = [&](Vec2i offset) -> Vec2 {
        const Vec2 arriving = reach.texels[offset + radius];
        const float height = _heights[middle + offset];
        if (height == kWallHeight) return {0, arriving.y};
        const float distance = glm::length(Vec2(offset)) / kTexelsPerUnit;
        // Also keeps the lamp's own texel, at distance 0, out of the division below.
        if (height == 0 || distance < (isInFurniture ? 1 : 0.3f)) return arriving;
        // With a lamp at 2 and a solid 1 high at distance 2 the slope is -0.5, so the shadow meets
        // the floor at distance 4. The higher edge wins.
        return {arriving.x, std::max(arriving.y, (height - lamp.position.y) / distance)};
    };
    for (int ring = 1; ring <= radius; ++ring) {
        for (int along = -ring; along <= ring; ++along) {
            // The place where the ray crosses the ring before: in ring 4, texel 2 looks at 1.5 and
            // takes half each of 1 and 2.
            const float before = static_cast<float>(along * (ring - 1)) / ring;
            const int low = static_cast<int>(std::floor(before));
            for (int quarter = 0; quarter < 4; ++quarter) {
                const auto offset = [quarter](int out, int aside) {
                    return kSides[quarter] * out + kSides[(quarter + 1) % 4] * aside;
                };
                reach.texels[offset(ring, along) + radius] =
                    glm::mix(leaving(offset(ring - 1, low)), leaving(offset(ring - 1, std::min(low + 1, ring - 1))),
                             before - low);
            }
        }
    }
    return reach;
}

float LightBaker::Strength(const Reach& reach, Vec3 position) const {
    const Vec3 fromLamp = position - reach.lamp.position;
    const float farness = SquaredLength(fromLamp) / (reach.lamp.range * reach.lamp.range);
    if (farness >= 1) return 0;
    const Vec2 texel = reach.texels.Blend(ToMap(position) - Vec2(reach.corner));
    // Height above the shadow's edge. Where there is no shadow the distance counts as at least 1;
    // otherwise a point 2 straight below the lamp would come out at -2 and be shaded, instead of
    // at 4.
    const float overShadow =
        fromLamp.y - texel.y * std::max(glm::length(FromAbove(fromLamp)), 1.0f * (texel.y < kOpenSlope + 1));
    // Fades from none at 0.135 above the edge to full at 0.315 below it, and even then takes only
    // 0.72 of the light.
    const float shade = kFurnitureShadow * Clamp01(0.3f - overShadow / kPenumbra);
    // Reaches zero smoothly at the lamp's range, so no rim shows there.
    const float falloff = (1 - farness) * (1 - farness) / (0.34f + 1.9f * farness);
    return falloff * Lerp(1.0f, kUplight, fromLamp.y + 0.5f) * texel.x * (1 - shade);
}

float LightBaker::Openness(Vec3 position, Vec3 normal) const {
    const Vec3 ahead = position + normal * (2 * kClearance);
    const Vec3 crowding = _crowding.Blend(ToMap(ahead));
    // Dividing by the share undoes the blur's thinning: a height of 0.8 at half share is stored as
    // 0.4. Furniture darkens only what lies below its top.
    const float furniture = crowding.y * Clamp01((crowding.z / std::max(crowding.y, 0.01f) - ahead.y) / kCreaseDepth);
    const float upright = 1 - std::abs(normal.y);
    const float underCeiling = std::abs(_plan.At(ahead).height - position.y);
    // Only upright surfaces darken towards floor and ceiling.
    const float crease = upright * (1 - Clamp01(std::min(position.y, underCeiling) / kCreaseDepth));
    return (1 - 0.85f * std::min(crowding.x, 0.6f)) * (1 - 0.75f * std::min(furniture, 0.75f)) * (1 - 0.35f * crease);
}

Vec3 LightBaker::LightAt(Vec3 position, Vec3 normal) const {
    // The step forward also leads from a wall's face into the open cell, whose list of lamps is
    // the right one.
    const Vec3 ahead = position + normal * kClearance;
    Vec3 light = _ambient * (1 + 0.16f * normal.y + 0.07f * normal.x);
    for (const int index : _reachesByCell[Vec2i(_plan.ToPlan(ahead))]) {
        const Reach& reach = _reaches[index];
        const float strength = Strength(reach, ahead);
        if (strength <= 0) continue;
        const float facing = std::max(glm::dot(normal, Normalized(reach.lamp.position - position)), 0.0f);
        light += reach.lamp.color * strength * Lerp(kBounce, 1.0f, facing);
    }
    return Exposed(light) * Openness(position, normal);
}

void LightBaker::Bake(MeshData& mesh) const {
    // Multiplies the colours in place, so a mesh may be baked only once.
    for (Vertex& vertex : mesh.vertices) vertex.color *= Vec4(LightAt(vertex.position, vertex.normal), 1);
}

Lighting LightBaker::LightOnMovingThings(Vec3 position) const {
    // Characters and tasks stay readable in the darkest corner, and beside a wall.
    constexpr float kFill = 0.27f;
    for (const Vec2i& side : kSides) {
        // A point inside a wall is moved one unit to an open neighbour. After that it is in the
        // open, so the remaining sides leave it alone.
        if (!_plan.At(position).IsOpen() && _plan.At(position + OnFloor(side)).IsOpen()) position += OnFloor(side);
    }
    Vec3 lamps{0};
    // A slight pull upward leaves a direction to normalize where no lamp reaches.
    Vec3 direction = kUp * 0.05f;
    for (const int index : _reachesByCell[Vec2i(_plan.ToPlan(position))]) {
        const Reach& reach = _reaches[index];
        const float strength = Strength(reach, position);
        lamps += reach.lamp.color * strength;
        direction += Normalized(reach.lamp.position - position) * strength;
    }
    lamps /= 1 + kCompression * std::max({lamps.r, lamps.g, lamps.b});
    return {_ambient * 0.75f + kFill + lamps * kBounce, lamps * (1 - kBounce) + kFill / 2, Normalized(direction)};
}

}  // namespace keyhole::engine
