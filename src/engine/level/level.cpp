/*
 * Builds a level in two stages. Expanding it reads the legends, lays out the plan, gathers the
 * props with their solids and lamps, and makes the colliders, objects, zones and halos. The meshes
 * are left to one closure per chunk, which bakes props, walls and light when it is called. Both
 * the baked light and the light on moving things come from one light baker, which is made at its
 * first use from the gathered lamps and solids, so these have to be complete before then.
 */
#include "engine/level/level.h"

#include "engine/physics/collider.h"
#include "engine/render/gl/perishable.h"
#include "engine/render/highlights.h"
#include "engine/scene/assembler.h"
#include "engine/scene/layers.h"

namespace keyhole::engine {

namespace {

constexpr int kChunkCells = 6;
constexpr float kHaloStrength = 0.5f;
/// A solid is made at least this high, so that nobody steps onto furniture.
constexpr float kLowestSolid = 0.7f;

/// Covers the cells for which `belongs` holds with few rectangles, as boxes without height.
std::vector<Bounds> Rectangles(const FloorPlan& plan, const std::function<bool(const FloorPlan::Cell&)>& belongs) {
    // Takes the first free cell in reading order, grows to the right as far as it can and then
    // adds whole rows. A block of 3 by 2 cells thus gives one box; an L shape gives two. Cells
    // once covered are not free again, so the boxes never overlap.
    std::vector<Bounds> rectangles;
    Grid<char> covered(plan.Size());
    const auto isFree = [&](Vec2i corner, Vec2i size) {
        bool free = true;
        // The test of the edge is needed because a grid answers for cells outside it with the
        // nearest one; growth along the border would otherwise not stop.
        ForEachCell(corner, size, [&](Vec2i at) { free &= covered.Holds(at) && !covered[at] && belongs(plan[at]); });
        return free;
    };
    ForEachCell({}, plan.Size(), [&](Vec2i corner) {
        Vec2i size{0, 1};
        while (isFree(corner + Vec2i{size.x, 0}, {1, 1})) ++size.x;
        // A width of zero means that the corner itself is covered or does not belong.
        if (size.x == 0) return;
        while (isFree(corner + Vec2i{0, size.y}, {size.x, 1})) ++size.y;
        ForEachCell(corner, size, [&](Vec2i at) { covered[at] = true; });
        rectangles.push_back({plan.ToWorld(corner), plan.ToWorld(corner + size)});
    });
    return rectangles;
}

/// Gloss and rims do not show on baked things, so a material that has nothing else is drawn with the plain parts.
Material* Merged(Material* material) {
    const bool isPlain = material && material->pattern.empty() && !material->unlit && material->color == kWhite &&
                         material->emission == kBlack && material->blend == Blend::Solid && !material->doubleSided;
    // Null is the key of the plain batch, so parts of many plain materials end up in one mesh.
    return isPlain ? nullptr : material;
}

}  // namespace

void Level::Fields(FieldVisitor& field) {
    const Node* layer = nullptr;
    field.Required("theme", _theme);
    field.Required("plan", _plan);
    field("markers", _markers);
    field("legend", _legend);
    field("innerWalls", _innerWalls);
    field("innerWallsLayer", layer);
    // Without a layer in the content the default of 0 stays.
    if (layer) _innerWallsLayer = ReadLayer(*layer);
}

void Level::Prepare(DrawList& list) {
    StaticGeometry::Prepare(list);
    // Passed on at every call, so that a change of the material's alpha is followed. The
    // architecture exists only after Expand.
    if (_innerWalls) _architecture->SetInnerWallsAlpha(_innerWalls->color.a);
}

void Level::Expand(Assembler& assembler) {
    gl::Perishable::Age();
    Legend legend;
    for (const Node* text : {_markers, _theme->legend, _legend}) {
        if (text) legend.Add(*text, assembler.GetContent());
    }
    // The plan takes the legend over and has to stay in place from here on, since the
    // architecture, the baker and the placed objects are made from it.
    _floorPlan.emplace(*_plan, *_theme, std::move(legend));
    _architecture.emplace(Plan());
    // The callback holds a pointer to this level, so the level must not move while the
    // architecture lives.
    _architecture->SetLightMaps(std::bind_front(&Level::LightMapAt, this));

    Furnishing furnishing = Furnish(Plan());
    std::ranges::copy(Dress(Plan()), std::back_inserter(furnishing.props));
    // Collects solids and lamps in world space. This comes before the colliders, the halos and the
    // first call of Light, all of which read these lists.
    for (const Prop& prop : furnishing.props) {
        const Mat4 placement = prop.Placement();
        for (const Bounds& solid : prop.model->solids) _solids.push_back(Transformed(solid, placement));
        for (const Lamp& lamp : prop.model->lamps)
            _lamps.emplace_back(lamp).position = placement * Vec4(lamp.position, 1);
    }

    AddColliders(assembler);
    AddObjects(assembler, furnishing.objects);
    AddZones(assembler);
    AddHalos(assembler);
    AddChunks(furnishing.props);
    FillSightGrid();
    if (auto* environment = GetComponent<Environment>()) {
        const Bounds floor{Flat(Plan().GetBounds().min) + kUp, Flat(Plan().GetBounds().max) + kUp};
        // Evaluated at each query, so the first one may have to build the light baker.
        environment->lightField = {floor, 1, [this](Vec3 point) { return Light().LightOnMovingThings(point); }};
    }
}

void Level::AddColliders(Assembler& assembler) {
    const auto addBox = [&assembler](Object& object, Bounds box, float bottom, float top) {
        box.min.y = bottom;
        box.max.y = top;
        BoxCollider& collider = assembler.AddComponent<BoxCollider>(object);
        collider.center = box.Center();
        collider.size = box.Size();
    };
    const Bounds whole = Plan().GetBounds();
    // The floor is a slab one unit thick with its top at 0. The other boxes also start at -1, so
    // that they leave no gap above it.
    addBox(assembler.BuildEmpty("Floor", GetObject()), whole, -1, 0);

    for (const auto kind : {FloorPlan::Kind::Wall, FloorPlan::Kind::InnerWall}) {
        const bool isInner = kind == FloorPlan::Kind::InnerWall;
        Object& walls = assembler.BuildEmpty(isInner ? "InnerWalls" : "Walls", GetObject());
        // Inner walls have an object of their own because a layer belongs to an object as a whole.
        if (isInner) walls.layer = _innerWallsLayer;
        for (const Bounds& wall : Rectangles(Plan(), [kind](const auto& cell) { return cell.kind == kind; })) {
            addBox(walls, wall, -1, whole.max.y);
        }
    }
    Object& furniture = assembler.BuildEmpty("Furniture", GetObject());
    // Only the collider is raised: a solid 0.4 high blocks up to 0.7, but _solids keeps 0.4, which
    // the shadows are made from.
    for (const Bounds& solid : _solids) addBox(furniture, solid, -1, std::max(solid.max.y, kLowestSolid));
}

void Level::AddObjects(Assembler& assembler, std::span<const PlacedObject> objects) {
    for (const PlacedObject& placed : objects) {
        const Node* parentName = placed.item->parent;
        // An item without a parent goes directly under the level; one whose parent cannot be found
        // is an error of the content.
        Object* parent = parentName ? Assembler::FindNearest(GetObject(), parentName->text) : &GetObject();
        if (!parent) parentName->Fail("there is no object \"" + parentName->text + '"');

        Object& object = assembler.Build(*placed.templateName, *parent);
        Transform& transform = object.GetTransform();
        const Quat turn = Euler(0, placed.yaw, 0);
        // The template's own position and rotation are kept and turned along with the placement.
        // With a yaw of 90, a template that is set one unit to the north ends up one unit to the
        // east of its place.
        transform.SetLocalPosition(placed.position + turn * transform.LocalPosition());
        transform.SetLocalRotation(turn * transform.LocalRotation());
        const std::string& name = placed.item->name;
        if (name.empty()) continue;
        // The closing sign gives way to the number, so the third of "Crate%" becomes "Crate3". An
        // empty name leaves the template's.
        object.SetName(name.ends_with('%') ? name.substr(0, name.size() - 1) + std::to_string(placed.number) : name);
    }
}

void Level::AddZones(Assembler& assembler) {
    std::vector<const FloorPatch*> done;
    ForEachCell({}, Plan().Size(), [&](Vec2i at) {
        const FloorPatch* patch = Plan()[at].patch;
        // Patches are told apart by address, and each is handled at the first cell that has it,
        // since Rectangles then finds all its cells at once.
        if (!patch || !patch->zone || std::ranges::count(done, patch) > 0) return;
        done.push_back(patch);
        for (const Bounds& area : Rectangles(Plan(), [patch](const auto& cell) { return cell.patch == patch; })) {
            Transform& zone = assembler.Build(*patch->zone, GetObject()).GetTransform();
            zone.SetLocalPosition(area.Center());
            // The rectangles have no height, so one unit is added to keep the zone from being
            // flat: 3 by 2 cells give a scale of 3, 1, 2.
            zone.SetLocalScale(area.Size() + kUp);
        }
    });
}

void Level::AddHalos(Assembler& assembler) {
    Object& halos = assembler.BuildEmpty("Halos", GetObject());
    for (const Lamp& lamp : _lamps) {
        if (lamp.halo <= 0) continue;
        // Scales the brightest channel to 1, so that a lamp's power does not change its halo: 2,
        // 1, 0.5 becomes 1, 0.5, 0.25. The 0.01 avoids a division by zero for a black lamp.
        const Vec3 hue = lamp.color / std::max({lamp.color.r, lamp.color.g, lamp.color.b, 0.01f});
        Halo& halo = assembler.AddComponent<Halo>(halos);
        halo.color = {hue.r, hue.g, hue.b, kHaloStrength};
        halo.radius = lamp.halo;
        halo.offset = lamp.position;
        halo.flicker = 0.06f;
    }
}

void Level::AddChunks(std::span<const Prop> props) {
    // Rounded up, so that 13 cells give 3 chunks, the last of them one cell wide.
    Grid<std::vector<Prop>> chunks((Plan().Size() + kChunkCells - 1) / kChunkCells);
    for (const Prop& prop : props) chunks[Vec2i(Plan().ToPlan(prop.position)) / kChunkCells].push_back(prop);

    const Vec3 height = kUp * Plan().GetBounds().max.y;
    ForEachCell({}, chunks.Size(), [&](Vec2i chunk) {
        const Vec2i corner = chunk * kChunkCells;
        Bounds bounds{Plan().ToWorld(Vec2(corner) - 0.2f), Plan().ToWorld(corner + kChunkCells) + height};
        // A prop belongs to the chunk of its origin but may reach beyond it, so the bounds grow to
        // hold it whole.
        for (const Prop& prop : chunks[chunk]) {
            const Bounds placed = Transformed(prop.model->GetBounds(), prop.Placement());
            bounds.Include(placed.min);
            bounds.Include(placed.max);
        }
        // The closure owns its props, because the grid of chunks is gone when it runs. They are
        // moved only after the loop above has read them.
        AddChunk(bounds, [this, corner, own = std::move(chunks[chunk])] { return BakeChunk(corner, own); });
    });
}

void Level::FillSightGrid() {
    sight.origin = FromAbove(Plan().ToWorld({0, 0}));
    sight.size = Plan().Size();
    sight.height = Plan().GetBounds().max.y;
    // Written row by row, so the cell x, z is found at x + z * size.x.
    ForEachCell({}, sight.size, [this](Vec2i at) { sight.blocks.push_back(!Plan()[at].IsOpen()); });
    if (_innerWalls) wallMaterials = {_innerWalls};
}

std::vector<MeshPart> Level::BakeChunk(Vec2i corner, std::span<const Prop> props) {
    Batches batches;
    // Props first: they hide the walls behind them, which then need no shading.
    for (const Prop& prop : props) {
        for (const MeshPart& part : prop.model->parts)
            batches.For(Merged(part.material)).Append(part.data, prop.Placement());
    }
    // The last chunks are cut off at the plan's edge.
    ForEachCell(corner, glm::min(Plan().Size() - corner, kChunkCells),
                [&](Vec2i at) { _architecture->Build(at, batches); });
    std::erase_if(batches.parts, [](const MeshPart& part) { return part.data.indices.empty(); });
    for (MeshPart& part : batches.parts) {
        // Light goes into the vertex colours only of parts that do not get it otherwise: unlit
        // ones need none, and light maps bring their own.
        if (!part.material || (!part.material->unlit && !part.material->lightMap)) Light().Bake(part.data);
        part.data.vertices.shrink_to_fit();
        part.data.indices.shrink_to_fit();
    }
    // A member is not moved on return by itself; without this the meshes would be copied.
    return std::move(batches.parts);
}

const LightBaker& Level::Light() {
    // Lamps and solids that are added after the first call cast neither light nor shadow.
    if (!_light) _light.emplace(Plan(), _lamps, _solids, _theme->ambient);
    return *_light;
}

const LightMap& Level::LightMapAt(float height, Vec3 normal, int texelsPerCell) {
    const std::pair key{height, normal.y};
    // The floats are compared exactly, so callers share a map only for the very same height.
    // References stay valid as the map of maps grows.
    if (const auto found = _lightMaps.find(key); found != _lightMaps.end()) return found->second;
    const LightBaker& light = Light();
    const FloorPlan& plan = Plan();
    // A texel is only read by the cells round it that have this floor or ceiling; those of other cells are left dark.
    const auto lightAt = [&light, &plan, height, normal](Vec3 point) {
        // A texel may lie on the corner of four cells, so it looks a little way into each. Any
        // open one will do for a floor, but a ceiling has to be at this very height.
        for (const Vec3& toCell : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
            const FloorPlan::Cell& cell = plan.At(point + toCell * 0.01f);
            if (cell.IsOpen() && (normal.y > 0 || cell.height == height)) return light.LightAt(point, normal);
        }
        return Vec3(0);
    };
    const Vec3 corner = plan.ToWorld({0, 0}) + kUp * height;
    // The extra texel puts one on each border: 10 cells at 4 texels need 41, spaced 0.25 apart.
    return _lightMaps.try_emplace(key, corner, 1.0f / texelsPerCell, plan.Size() * texelsPerCell + 1, lightAt)
        .first->second;
}

}  // namespace keyhole::engine
