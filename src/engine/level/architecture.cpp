/*
 * Turns the cells of a plan into triangles, gathered by material in a Batches. Build handles a
 * single cell: an open one gets floor, ceiling and whatever stands at its sides, a wall cell gets
 * its hollow inside, and both get the post at one corner. Every surface comes down to AddPanel,
 * which writes a grid of vertices, and Edge tells where the side of a cell lies. Batches are keyed
 * by a material's address, so the copies made for see-through walls and for light maps live in
 * deques, which leave earlier elements in place as they grow.
 */
#include "engine/level/architecture.h"

#include "engine/modelling/shapes.h"
#include "engine/render/light_map.h"

namespace keyhole::engine {

namespace {

using Kind = FloorPlan::Kind;

// Light is baked into vertices, so these set how fine it is.
constexpr int kFloorSteps = 3;
constexpr int kWallSteps = 2;
constexpr float kWallRowHeight = 0.65f;

constexpr float kSkirtingHeight = 0.2f;
constexpr float kPostHalfWidth = 0.12f;
constexpr float kEdgeWidth = 0.2f;
const Vec2 kBeamSize{0.34f, 0.26f};
// A wall's core is shaded by the way that each face looks, for a little depth where no light reaches.
constexpr float kCoreFacingZ = 0.85f;
constexpr float kCoreFacingX = 0.75f;
constexpr float kCoreLevel = 0.6f;

/// A flat sheet from a corner along two edges. Its pattern is fixed to the world, so that neighbours join.
void AddPanel(MeshData& mesh, Color color, Vec3 corner, Vec3 across, Vec3 up, Vec3 normal, Vec2i steps) {
    // The mesh may already hold other panels, so this sheet's triangles must count from here.
    const std::size_t first = mesh.vertices.size();
    // With a level normal the cross product with kUp below is zero, so floors and ceilings take
    // their pattern from above instead.
    const bool isLevel = std::abs(normal.y) > 0.9f;
    // One more point than steps each way: steps of {2, 4} make 3 by 5 vertices.
    ForEachCell({}, steps + 1, [&](Vec2i at) {
        const Vec3 position = corner + across * (1.0f * at.x / steps.x) + up * (1.0f * at.y / steps.y);
        const Vec2 onWall{glm::dot(position, glm::cross(normal, kUp)), position.y};
        mesh.Add({position, normal, isLevel ? FromAbove(position) : onWall, color.Rgba()});
    });
    shapes::AddSheet(mesh, first, steps.x + 1);
}

/// The side of a cell, as seen from within it.
struct Edge {
    // The normal points from the side back into the cell. From the cell's middle, half a unit
    // against it reaches the side, and half a unit against along reaches the side's end. So start
    // is one floor corner and start + along is the other.
    Edge(const FloorPlan& plan, Vec2i cell, Vec2i side)
        : normal(OnFloor(-side)),
          along(glm::cross(normal, kUp)),
          start(plan.ToWorld(Vec2(cell) + 0.5f) - (normal + along) * 0.5f) {}

    void AddSheet(MeshData& mesh, Color color, float bottom, float top) const {
        // An empty span, such as a dado no higher than the skirting, adds nothing. It would also
        // give zero rows, by which AddPanel divides.
        if (top <= bottom) return;
        // Rounded up, so that no row is higher than kWallRowHeight: a sheet from 0.2 to 2.5 is
        // 3.54 rows high and gets 4.
        const int rows = static_cast<int>(std::ceil((top - bottom) / kWallRowHeight));
        AddPanel(mesh, color, start + kUp * bottom, along, kUp * (top - bottom), normal, {kWallSteps, rows});
    }

    /// A strip of trim, whose profile's points are (depth, height) from the bottom up.
    void AddMoulding(MeshData& mesh, Color color, float height, std::initializer_list<Vec2> profile) const {
        for (auto point = profile.begin(); point + 1 != profile.end(); ++point) {
            // The direction of a step decides where its strip looks: a step up looks into the
            // cell, a step outward looks down, and a step back to the wall looks up. The order of
            // the points therefore matters.
            const Vec2 step = point[1] - point[0];
            AddPanel(mesh, color, start + normal * point->x + kUp * (height + point->y), along,
                     normal * step.x + kUp * step.y, Normalized(normal * step.y - kUp * step.x), {1, 1});
        }
    }

    void AddCornice(MeshData& mesh, Color color, float height) const {
        AddMoulding(mesh, color, height, {{0, -0.24f}, {0.1f, -0.13f}, {0.1f, 0}});
    }

    Vec3 normal;
    Vec3 along;
    Vec3 start;
};

/// The copy of a material kept under that key, made when first asked for. Its pattern is painted first, so that the
/// copy shares it.
template <class Key>
Material& CopyUnder(std::deque<std::pair<Key, Material>>& copies, const Key& key, const Material& source) {
    for (auto& [kept, copy] : copies) {
        if (kept == key) return copy;
    }
    source.GetTexture();
    return copies.emplace_back(key, source).second;
}

}  // namespace

// The reference holds until a call that adds a part, since the vector may then move its contents.
// Code that keeps one, as AddWall does for its trim, must ask for its other materials first. A
// null material gets a part of its own.
MeshData& Batches::For(Material* material) {
    const auto found = std::ranges::find(parts, material, [](const MeshPart& part) { return part.material.Get(); });
    return found != parts.end() ? found->data : parts.emplace_back(MeshPart{{}, material, ""}).data;
}

// Only a reference to the plan is kept, so the plan must outlive this object.
Architecture::Architecture(const FloorPlan& plan) : _plan(plan) {
    _core.unlit = true;
    _core.withinWalls = true;
}

// The post is the one at the cell's corner of lowest x and z, and wall cells add theirs too, so
// the posts are complete only once the whole plan is built.
void Architecture::Build(Vec2i cell, Batches& batches) {
    AddPost(cell, batches);
    if (!_plan[cell].IsOpen()) return AddCore(cell, batches);
    AddFloor(cell, batches);
    AddCeiling(cell, batches);
    for (const Vec2i& side : kSides) {
        const FloorPlan::Cell& next = _plan[cell + side];
        if (!next.IsOpen()) {
            AddWall(cell, side, batches);
        } else if (next.height < _plan[cell].height) {
            // Only the higher cell fills the step between two heights. Where a room of height 3
            // meets a doorway of 2.2, the room draws from 2.2 to 3 and the doorway draws nothing.
            AddLintel(cell, side, batches);
        }
    }
}

void Architecture::SetInnerWallsAlpha(float alpha) {
    // Starts from the source's alpha, not the copy's, so calls don't add up: 0.5 twice is still
    // 0.5. A copy made after this call has its source's alpha until the next one.
    for (auto& [source, copy] : _innerCopies) copy.color.a = source->color.a * alpha;
}

Material* Architecture::Mapped(const Material* material, float height, Vec3 normal, int texelsPerCell) {
    if (!material) material = &Material::Plain();
    // Null tells the caller to use the plain material and to split the surface finely enough for
    // light in its vertices.
    if (!_lightMaps || material->unlit) return nullptr;
    const LightMap& map = _lightMaps(height, normal, texelsPerCell);
    // The map is part of the key, because one material on ceilings of two heights needs a copy for
    // each. The maps must therefore come back at the same address for the same request, and live
    // as long as the copies.
    Material& copy = CopyUnder(_mappedCopies, std::pair{material, &map}, *material);
    copy.lightMap = &map;
    return &copy;
}

Material* Architecture::InnerCopy(const Material* material) {
    if (!material) material = &Material::Plain();
    return &CopyUnder(_innerCopies, material, *material);
}

void Architecture::AddFloor(Vec2i at, Batches& batches) {
    const FloorPlan::Cell& cell = _plan[at];
    const Covering& floor = cell.patch ? cell.patch->covering : cell.style->floor;
    const float rise = cell.patch ? cell.patch->rise : 0;
    // What is raised above the floor keeps its light in its vertices.
    Material* mapped = rise == 0 ? Mapped(floor.material, 0, kUp, kFloorSteps) : nullptr;
    AddPanel(batches.For(mapped ? mapped : floor.material.Get()), floor.color, _plan.ToWorld(at) + kUp * rise, kRight,
             kForward, kUp, Vec2i(mapped ? 1 : kFloorSteps));
    if (!cell.patch || !cell.patch->edge) return;
    for (const Vec2i& side : kSides) {
        // Patches are compared by address, so the border runs only where the patch ends, and also
        // between two patches that merely look alike.
        if (_plan[at + side].patch == cell.patch) continue;
        // Keeps the border above the patch even when that lies flat: a rise of 0 gives 0.012, a
        // rise of 0.1 gives 0.152.
        const float top = rise * 1.4f + 0.012f;
        // The profile goes up the inner side, back across the top to the cell's edge, and down the
        // outer side, which thus looks away from the patch.
        Edge(_plan, at, side)
            .AddMoulding(batches.For(nullptr), *cell.patch->edge, 0,
                         {{kEdgeWidth, rise}, {kEdgeWidth, top}, {0, top}, {0, 0}});
    }
}

void Architecture::AddCeiling(Vec2i at, Batches& batches) {
    const FloorPlan::Cell& cell = _plan[at];
    const RoomStyle& style = *cell.style;
    const Covering ceiling = cell.kind == Kind::Doorway ? Covering{{}, style.trim} : style.ceiling;
    const Vec3 corner = _plan.ToWorld(at) + kUp * cell.height;
    Material* mapped = Mapped(ceiling.material, cell.height, -kUp, kWallSteps);
    AddPanel(batches.For(mapped ? mapped : ceiling.material.Get()), ceiling.color, corner, kRight, kForward, -kUp,
             Vec2i(mapped ? 1 : kWallSteps));

    // Doorways have no room and so no beams. A spacing of 0 means none, and must be ruled out
    // before the remainder is taken. A spacing of 3 puts beams in columns 0, 3 and 6, counted over
    // the plan and not the room.
    if (cell.room < 0 || style.beamSpacing == 0 || at.x % style.beamSpacing != 0) return;
    MeshData& trim = batches.For(nullptr);
    // Centres the beam in its column, 0.33 from either side. Only its underside and two flanks are
    // drawn, as its top lies against the ceiling.
    const Vec3 low = corner + Vec3{(1 - kBeamSize.x) / 2, -kBeamSize.y, 0};
    AddPanel(trim, style.trim, low, kRight * kBeamSize.x, kForward, -kUp, {1, 1});
    AddPanel(trim, style.trim, low, kUp * kBeamSize.y, kForward, -kRight, {1, 1});
    AddPanel(trim, style.trim, low + kRight * kBeamSize.x, kUp * kBeamSize.y, kForward, kRight, {1, 1});
}

void Architecture::AddWall(Vec2i at, Vec2i side, Batches& batches) {
    const FloorPlan::Cell& cell = _plan[at];
    const RoomStyle& style = *cell.style;
    const Edge edge(_plan, at, side);
    const bool isInner = _plan[at + side].kind == Kind::InnerWall;
    const auto mesh = [&](Material* material) -> MeshData& {
        // Everything on an inner wall, trim included, must go through InnerCopy, or it would stay
        // solid when the wall fades.
        return batches.For(isInner ? InnerCopy(material) : material);
    };

    // Never below the skirting: with a dadoHeight of 0 the dado's sheet is empty, its rail is left
    // out and the wall's covering starts at 0.2.
    const float dado = std::max(style.dadoHeight, kSkirtingHeight);
    edge.AddSheet(mesh(style.dado.material), style.dado.color, kSkirtingHeight, dado);
    edge.AddSheet(mesh(style.wall.material), style.wall.color, dado, cell.height);
    MeshData& trim = mesh(nullptr);
    edge.AddMoulding(trim, style.trim, 0, {{0.06f, 0}, {0.06f, kSkirtingHeight - 0.04f}, {0, kSkirtingHeight}});
    if (dado > kSkirtingHeight) edge.AddMoulding(trim, style.trim, dado, {{0, -0.07f}, {0.05f, 0.01f}, {0, 0.05f}});
    if (cell.kind == Kind::Floor) edge.AddCornice(trim, style.trim, cell.height);
}

// Uses the materials themselves and not their inner copies, so SetInnerWallsAlpha leaves lintels
// as they are.
void Architecture::AddLintel(Vec2i at, Vec2i side, Batches& batches) const {
    const FloorPlan::Cell& cell = _plan[at];
    const RoomStyle& style = *cell.style;
    const Edge edge(_plan, at, side);
    const float opening = _plan[at + side].height;
    edge.AddSheet(batches.For(style.wall.material), style.wall.color, opening, cell.height);
    if (cell.kind != Kind::Floor) return;
    edge.AddMoulding(batches.For(nullptr), style.trim, opening, {{0, 0}, {0.09f, 0}, {0.09f, 0.22f}, {0, 0.26f}});
    edge.AddCornice(batches.For(nullptr), style.trim, cell.height);
}

/// The inside of a wall beside a room, which faces inward, so that a ghost within the wall sees it and nobody else
/// does. A run of wall is hollow from end to end.
void Architecture::AddCore(Vec2i at, Batches& batches) {
    const Kind kind = _plan[at].kind;
    float height = 0;
    Color color;
    for (const Vec2i& side : kSides) {
        const FloorPlan::Cell& next = _plan[at + side];
        // The tallest open neighbour decides, so the core reaches as high as the highest wall face
        // beside it. A cell with no open neighbour keeps height 0 and gets no core.
        if (next.IsOpen() && next.height > height) height = next.height, color = next.style->wall.color;
    }
    if (height == 0) return;

    MeshData& mesh = batches.For(kind == Kind::InnerWall ? InnerCopy(&_core) : &_core);
    const auto shade = [&](float factor) { return (color * factor).WithAlpha(1); };
    for (const Vec2i& side : kSides) {
        // No face between two cells of the same kind. Where an inner wall meets a solid one, both
        // close off their own end.
        if (_plan[at + side].kind == kind) continue;
        Edge(_plan, at, side).AddSheet(mesh, shade(side.x == 0 ? kCoreFacingZ : kCoreFacingX), 0, height);
    }
    const Vec3 corner = _plan.ToWorld(at);
    AddPanel(mesh, shade(kCoreLevel), corner, kRight, kForward, kUp, {1, 1});
    AddPanel(mesh, shade(kCoreLevel), corner + kUp * height, kRight, kForward, -kUp, {1, 1});
}

/// Covers a wall's outer corner, where the trim of its two sides meets; at a doorway that makes the frame.
void Architecture::AddPost(Vec2i corner, Batches& batches) const {
    int walls = 0;
    float height = 0;
    float lintel = std::numeric_limits<float>::max();
    Color color;
    // The four cells that meet at this corner.
    ForEachCell(corner - 1, {2, 2}, [&](Vec2i at) {
        const FloorPlan::Cell& cell = _plan[at];
        walls += !cell.IsOpen();
        if (cell.kind == Kind::Doorway) lintel = cell.height;
        if (cell.kind == Kind::Floor) height = cell.height, color = cell.style->trim;
    });
    // Beside a doorway the post stops just over the lintel's moulding, which ends 0.26 above the
    // opening: a doorway of 2.2 in a room of 3 gives 2.52. With no doorway the room's height
    // stands.
    height = std::min(height, lintel + 0.32f);
    // One wall among four cells is an outer corner; two make a straight wall or a diagonal, and
    // three an inner corner.
    if (walls != 1 || height == 0) return;

    MeshData& trim = batches.For(nullptr);
    for (const Vec2i& side : kSides) {
        const Vec3 normal = OnFloor(side);
        const Vec3 along = glm::cross(normal, kUp) * kPostHalfWidth;
        AddPanel(trim, color, _plan.ToWorld(corner) + normal * kPostHalfWidth - along, 2.0f * along, kUp * height,
                 normal, {1, 4});
    }
}

}  // namespace keyhole::engine
