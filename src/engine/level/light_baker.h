#pragma once

#include "engine/level/furnishing.h"
#include "engine/render/environment.h"

namespace keyhole::engine {

/// Works out a level's light: its lamps, with soft shadows of walls and furniture, and the shade in corners. Everything
/// is traced on maps seen from above, which is exact for walls and good enough for furniture.
class LightBaker {
public:
    /// The lamps and solids are in the world.
    LightBaker(const FloorPlan& plan, std::span<const Lamp> lamps, std::span<const Bounds> solids, Color ambient);

    /// Multiplies the vertices' colours by their light.
    void Bake(MeshData& mesh) const;
    /// What a vertex there, with that normal, is multiplied by.
    Vec3 LightAt(Vec3 position, Vec3 normal) const;
    Lighting LightOnMovingThings(Vec3 position) const;

private:
    /// What one lamp reaches. A texel's x says how far the walls let it through; its y is the slope from the lamp below
    /// which furniture is in the way.
    struct Reach {
        Lamp lamp;
        Vec2i corner;
        Grid<Vec2> texels;
    };

    Vec2 ToMap(Vec3 position) const;
    Reach Trace(const Lamp& lamp) const;
    /// How much of the lamp arrives, from 0 to 1.
    float Strength(const Reach& reach, Vec3 position) const;
    float Openness(Vec3 position, Vec3 normal) const;

    const FloorPlan& _plan;
    Vec3 _ambient;
    Grid<float> _heights;  ///< Of whatever stands on each texel.
    Grid<Vec3> _crowding;  ///< How much wall is near, how much furniture, and the latter times its height.
    std::vector<Reach> _reaches;
    Grid<std::vector<int>> _reachesByCell;
};

}  // namespace keyhole::engine
