/*
 * Answers questions about walking with Detour queries on a level mesh. Positions are flattened,
 * matched to a polygon by Nearest, and results are lifted back to the surface's height by OnFloor.
 * Each query needs that starting polygon, so a position with no mesh in reach ends the call early.
 */
#include "engine/navigation/floor_mesh.h"

#include <DetourNavMeshQuery.h>

#include <array>

namespace keyhole::engine {

namespace {

constexpr int kSearchNodes = 2048;
constexpr int kMostPolygons = 256;
constexpr int kMostCorners = 64;
constexpr int kMostSlidPolygons = 16;
constexpr float kFirstReach = 0.5f;
constexpr float kAnyDistance = 200;

// By default this accepts polygons with any flag set, so it relies on Build giving each one a
// flag.
const dtQueryFilter kEverywhere;

}  // namespace

/// In the mesh's own space, whose floor is at height 0.
struct FloorMesh::Place {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

FloorMesh::FloorMesh(unsigned char* data, int size, float height)
    : _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()), _height(height) {
    // The flag hands the data to the mesh, which frees it.
    _mesh->init(data, size, DT_TILE_FREE_DATA);
    _query->init(_mesh.get(), kSearchNodes);
}

// Defined here because the unique_ptrs need the complete Detour types to delete them.
FloorMesh::~FloorMesh() = default;

std::optional<FloorMesh::Place> FloorMesh::Nearest(Vec3 position, float reach) const {
    const Vec3 center = Flat(position);
    // Most points are on the mesh or next to it, and a small search is quick.
    for (float tried = kFirstReach;; tried *= 4) {
        const Vec3 extents{std::min(tried, reach), 1, std::min(tried, reach)};
        Place place;
        _query->findNearestPoly(&center.x, &extents.x, &kEverywhere, &place.polygon, &place.point.x);
        // The search covers a box, so a hit in its corner may be farther than a polygon just
        // outside a side. With extents of 0.5, a hit 0.7 away is refused and the next, wider
        // search decides.
        if (place.polygon != 0 && glm::length(Flat(place.point) - center) <= extents.x) return place;
        if (tried >= reach) return {};
    }
}

std::optional<Vec3> FloorMesh::SamplePosition(Vec3 position, float maxDistance) const {
    const auto place = Nearest(position, std::min(maxDistance, kAnyDistance));
    // Nearest ignores height, so the full distance is checked here: a point 3 above the floor
    // fails with a limit of 2.
    if (!place || glm::distance(OnFloor(place->point), position) > maxDistance) return {};
    return OnFloor(place->point);
}

NavPath FloorMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Nearest(from, kAnyDistance);
    auto end = Nearest(to, kAnyDistance);
    if (!start || !end) return {};

    std::array<dtPolyRef, kMostPolygons> polygons{};
    int count = 0;
    _query->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &kEverywhere, polygons.data(),
                     &count, kMostPolygons);
    if (count == 0) return {};

    NavPath path;
    path.isComplete = polygons[count - 1] == end->polygon;
    if (!path.isComplete) {
        const Vec3 goal = end->point;
        // An incomplete path stops at another polygon, so its end must move there before the
        // corners are sought.
        _query->closestPointOnPoly(polygons[count - 1], &goal.x, &end->point.x, nullptr);
    }
    std::array<Vec3, kMostCorners> corners{};
    int cornerCount = 0;
    _query->findStraightPath(&start->point.x, &end->point.x, polygons.data(), count, &corners[0].x, nullptr, nullptr,
                             &cornerCount, kMostCorners);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(OnFloor(corners[i]));
    return path;
}

Vec3 FloorMesh::Slide(Vec3 from, Vec3 to) const {
    const auto start = Nearest(from, kAnyDistance);
    // With no mesh in reach, the position comes back unchanged, height included.
    if (!start) return from;
    const Vec3 goal = Flat(to);
    Vec3 reached = start->point;
    std::array<dtPolyRef, kMostSlidPolygons> visited{};
    int count = 0;
    _query->moveAlongSurface(start->polygon, &start->point.x, &goal.x, &kEverywhere, &reached.x, visited.data(), &count,
                             kMostSlidPolygons);
    return OnFloor(reached);
}

}  // namespace keyhole::engine
