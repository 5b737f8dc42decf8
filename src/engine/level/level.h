#pragma once

#include "engine/level/architecture.h"
#include "engine/level/light_baker.h"
#include "engine/render/light_map.h"
#include "engine/render/static_geometry.h"

namespace keyhole::engine {

/// Turns a floor plan into a place: colliders and objects at once, and its lit geometry when that is first drawn. Its
/// object stands at the world's origin. See "Levels" in docs/content.md.
class Level : public StaticGeometry {
public:
    void Fields(FieldVisitor& field) override;
    void Prepare(DrawList& list) override;

    const FloorPlan& Plan() const { return *_floorPlan; }

private:
    void Expand(Assembler& assembler) override;
    void AddColliders(Assembler& assembler);
    void AddObjects(Assembler& assembler, std::span<const PlacedObject> objects);
    void AddZones(Assembler& assembler);
    void AddHalos(Assembler& assembler);
    void AddChunks(std::span<const Prop> props);
    void FillSightGrid();
    std::vector<MeshPart> BakeChunk(Vec2i corner, std::span<const Prop> props);
    const LightBaker& Light();
    const LightMap& LightMapAt(float height, Vec3 normal, int texelsPerCell);

    Asset<LevelTheme> _theme;
    const Node* _plan = nullptr;
    const Node* _markers =
        nullptr;  ///< The legend of every level; the theme's and then the level's own are laid over it.
    const Node* _legend = nullptr;
    Asset<Material> _innerWalls;  ///< Inner walls are as see-through as this.
    int _innerWallsLayer = 0;

    std::optional<FloorPlan> _floorPlan;
    std::optional<Architecture> _architecture;
    std::optional<LightBaker> _light;
    std::map<std::pair<float, float>, LightMap> _lightMaps;  ///< By height and the way that they face.
    std::vector<Lamp> _lamps;
    std::vector<Bounds> _solids;
};

}  // namespace keyhole::engine
