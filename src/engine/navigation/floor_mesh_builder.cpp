/*
 * Builds a walking mesh from a surface's shapes with Recast and packs it for Detour. FindOpenCells
 * sorts the shapes into floors and walls, using Footprint to draw both on a grid, and Build turns
 * the open cells into regions, outlines and polygons. Everything is worked out round height 0; the
 * surface's real height is only handed to the FloorMesh at the end. Each step feeds on the one
 * before, and a failed one gives a null result.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/floor_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace keyhole::engine {

namespace {

// The floor is level, so the field is one layer of cells: open or not.
constexpr float kCellHeight = 0.1f;
constexpr int kHeadroomCells = 3;
constexpr float kOutlineErrorCells = 1.1f;
constexpr float kLongestEdge = 6;
constexpr float kSmallestIsland = 1;  ///< In square units.
constexpr int kMergedRegionCells = 400;
constexpr int kMostCorners = 6;
constexpr int kRoundCorners = 8;
// A cosine: tilts up to about 8 degrees count as upright, and so does upside down.
constexpr float kUpright = 0.99f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The shape's outline on the floor, grown by the padding.
std::vector<Vec3> Footprint(const Shape& shape, float padding) {
    const bool upright = std::abs((shape.rotation * kUp).y) > kUpright;
    std::vector<Vec3> corners;
    if (shape.kind == Shape::Kind::Round && (upright || shape.halfExtents.y == 0)) {
        // Pushes the corners out so that the octagon's sides, not its corners, touch the circle. A
        // reach of 0.5 becomes 0.5 / cos(22.5°), about 0.54.
        const float reach = (shape.radius + padding) / std::cos(kPi / kRoundCorners);
        for (int i = 0; i < kRoundCorners; ++i) {
            corners.push_back(Flat(shape.center) +
                              AngleAxis(360 * (static_cast<float>(i) + 0.5f) / kRoundCorners, kUp) * kForward * reach);
        }
        return corners;
    }
    // A tilted shape falls back on its world bounds, which already include the rotation and may
    // cover more than the shape does.
    const Vec3 half = (upright ? shape.halfExtents : shape.GetBounds().Size() / 2.0f) + padding;
    // The order goes round the outline; a crossing order would break the triangle fan and the
    // polygon test that use it.
    for (const Vec3& side : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        corners.push_back(Flat(shape.center + (upright ? shape.rotation * (half * side) : half * side)));
    }
    return corners;
}

/// The cells on which an agent's centre may stand; none without a floor.
Owned<rcCompactHeightfield> FindOpenCells(rcContext& context, const NavMeshSurface& surface) {
    Owned<rcCompactHeightfield> cells(nullptr, rcFreeCompactHeightfield);
    const float level = surface.GetTransform().Position().y;
    std::vector<Shape> floors;
    std::vector<Shape> walls;
    for (const Shape& shape : surface.GatherShapes()) {
        const Bounds bounds = shape.GetBounds();
        // Tested first, so a low step is floor, not wall. With level 0, step height 0.3 and agent
        // height 2, a top at 0.2 is floor, a box from 0 to 1 is a wall, and a beam that starts at
        // 2.5 is ignored.
        if (std::abs(bounds.max.y - level) <= surface.stepHeight) {
            floors.push_back(shape);
        } else if (bounds.max.y > level && bounds.min.y < level + surface.agentHeight) {
            walls.push_back(shape);
        }
    }
    if (floors.empty()) return cells;

    Bounds area = floors[0].GetBounds();
    for (const Shape& floor : floors) {
        area.Include(floor.GetBounds().min);
        area.Include(floor.GetBounds().max);
    }
    // Footprints lie at height 0 whatever the floors' own heights, so the grid's vertical range is
    // set to enclose that.
    area.min.y = -kCellHeight;
    area.max.y = 1;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&area.min.x, &area.max.x, surface.cellSize, &width, &depth);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, width, depth, &area.min.x, &area.max.x, surface.cellSize, kCellHeight);
    for (const Shape& floor : floors) {
        const std::vector<Vec3> corners = Footprint(floor, 0);
        for (std::size_t i = 2; i < corners.size(); ++i) {
            // A fan from the first corner: four corners give two triangles, eight give six.
            rcRasterizeTriangle(&context, &corners[0].x, &corners[i - 1].x, &corners[i].x, RC_WALKABLE_AREA, *field);
        }
    }

    cells.reset(rcAllocCompactHeightfield());
    rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *cells);
    for (const Shape& wall : walls) {
        // Padded, so that what is thinner than a cell still covers one.
        const std::vector<Vec3> corners = Footprint(wall, surface.cellSize / 2);
        // The range from -1 to 1 takes in the single layer, so a wall closes its cells whatever
        // its own height.
        rcMarkConvexPolyArea(&context, &corners[0].x, static_cast<int>(corners.size()), -1, 1, RC_NULL_AREA, *cells);
    }
    // Comes after the walls are cut, so that the agent's radius is kept from them as well as from
    // the floor's edges. A radius of 0.4 with cells of 0.15 takes off 3 cells.
    rcErodeWalkableArea(&context, static_cast<int>(std::lround(surface.agentRadius / surface.cellSize)), *cells);
    return cells;
}

}  // namespace

std::unique_ptr<FloorMesh> FloorMesh::Build(const NavMeshSurface& surface) {
    rcContext context(false);
    const auto cells = FindOpenCells(context, surface);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const float cell = surface.cellSize;
    // The order matters, as regions need the distance field, and a missing floor stops the chain
    // at its first test. With cells of 0.25, the smallest island is 1 / 0.0625 = 16 cells and the
    // longest edge 24.
    const bool built =
        cells && rcBuildDistanceField(&context, *cells) &&
        rcBuildRegions(&context, *cells, 0, static_cast<int>(kSmallestIsland / (cell * cell)), kMergedRegionCells) &&
        rcBuildContours(&context, *cells, kOutlineErrorCells, static_cast<int>(kLongestEdge / cell), *outlines) &&
        rcBuildPolyMesh(&context, *outlines, kMostCorners, *polygons) && polygons->npolys > 0;
    if (!built) return nullptr;
    // Without a flag, the query filter would pass over these polygons.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = surface.agentHeight;
    params.walkableRadius = surface.agentRadius;
    params.walkableClimb = surface.stepHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = cell;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    // Ownership of the data passes to the new mesh. The constructor is private, which rules out
    // make_unique.
    return std::unique_ptr<FloorMesh>(new FloorMesh(data, size, surface.GetTransform().Position().y));
}

}  // namespace keyhole::engine
