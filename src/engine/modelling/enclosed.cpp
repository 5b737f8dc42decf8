/*
 * Finds the triangles buried inside closed shapes and takes them out of a mesh. A closed shape is
 * reduced to the planes of its faces, which can be moved by a matrix and asked whether they hold a
 * point. RemoveEnclosed marks the triangles held by a shape, unmarks those that the bounds depend
 * on, and rebuilds the mesh from the rest. The shapes must already be placed in the space of the
 * mesh.
 */
#include "engine/modelling/enclosed.h"

#include "engine/render/mesh_merging.h"

namespace keyhole::engine {

namespace {

/// In metres. Corners that meet within this are one.
constexpr float kWeld = 1e-4f;
/// How far inside a point must lie to count as hidden.
constexpr float kDepth = 2e-4f;
/// Twice the area, in square metres, below which a triangle has no plane to speak of.
constexpr float kFlattest = 1e-10f;

// Works on a welded copy, so the caller's vertices stay as they are. Each index left after welding
// must belong to the closed portion, and a shape that welds away to nothing does not count.
bool IsClosed(const MeshData& shape) {
    MeshData welded = Welded(shape, kWeld);
    return !welded.indices.empty() && ClosedFirst(welded) == welded.indices.size();
}

}  // namespace

std::optional<ClosedShape> ClosedShape::Of(const MeshData& shape) {
    if (!IsClosed(shape)) return std::nullopt;
    ClosedShape closed;
    closed._bounds = shape.GetBounds();
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const Vec3 a = shape.vertices[shape.indices[i]].position;
        // The cross product points along the face's normal by its winding, and its length is twice
        // the area.
        const Vec3 across = glm::cross(shape.vertices[shape.indices[i + 1]].position - a,
                                       shape.vertices[shape.indices[i + 2]].position - a);
        const float length = glm::length(across);
        if (length < kFlattest) continue;
        // The top of a box 2 m above the origin becomes (0, 1, 0, 2).
        closed._planes.emplace_back(across / length, glm::dot(across / length, a));
    }
    // Without planes, Holds would accept every point in the bounds, as a test of all of nothing is
    // true.
    if (closed._planes.empty()) return std::nullopt;
    return closed;
}

ClosedShape ClosedShape::Placed(const Mat4& placement) const {
    // A plane goes with the inverse transpose, which keeps its inside inside under a mirroring too.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    const Vec3 shift(placement[3]);
    ClosedShape placed;
    placed._bounds = Transformed(_bounds, placement);
    placed._planes.reserve(_planes.size());
    for (const Vec4& plane : _planes) {
        const Vec3 normal = normals * Vec3(plane);
        const float length = glm::length(normal);
        // Both parts are divided by the same length to stay in metres. The plane (0, 1, 0, 2),
        // doubled in size and raised by 1, has a normal of length 0.5 and gives (2 + 0.5) / 0.5 =
        // 5, which is 2 * 2 + 1.
        placed._planes.emplace_back(normal / length, (plane.w + glm::dot(normal, shift)) / length);
    }
    return placed;
}

bool ClosedShape::Holds(Vec3 point) const {
    // A cheap refusal before the planes, which settle the matter.
    if (glm::any(glm::lessThan(point, _bounds.min)) || glm::any(glm::greaterThan(point, _bounds.max))) return false;
    return std::ranges::all_of(_planes,
                               [point](const Vec4& plane) { return glm::dot(Vec3(plane), point) - plane.w < -kDepth; });
}

namespace {

Vec3 Corner(const MeshData& data, std::size_t triangle, int k) {
    return data.vertices[data.indices[triangle * 3 + k]].position;
}

std::vector<bool> HiddenTriangles(const MeshData& data, std::span<const ClosedShape> shapes) {
    const std::size_t triangles = data.indices.size() / 3;
    // Each shape is asked only about the triangles whose first corner lies in its span along x.
    std::vector<std::pair<float, std::size_t>> alongX(triangles);
    for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
        alongX[triangle] = {Corner(data, triangle, 0).x, triangle};
    }
    std::ranges::sort(alongX);
    std::vector<bool> hidden(triangles);
    for (const ClosedShape& shape : shapes) {
        // Pairs compare by x and then by number, so the lowest and highest numbers at the two ends
        // take in triangles that lie exactly on them.
        const auto first = std::ranges::lower_bound(alongX, std::pair(shape.GetBounds().min.x, std::size_t{0}));
        const auto last = std::ranges::upper_bound(alongX, std::pair(shape.GetBounds().max.x, triangles));
        for (auto at = first; at < last; ++at) {
            const auto holds = [&](int k) { return shape.Holds(Corner(data, at->second, k)); };
            if (holds(0) && holds(1) && holds(2)) hidden[at->second] = true;
        }
    }
    return hidden;
}

/// A pattern is laid over the bounds, so a hidden triangle that sets one of their sides stays.
void KeepBounds(const MeshData& data, std::vector<bool>& hidden) {
    // Starts inside out, so the first corner included sets every side. It then spans the triangles
    // that stay.
    Bounds reach{Vec3(INFINITY), Vec3(-INFINITY)};
    for (std::size_t triangle = 0; triangle < hidden.size(); ++triangle) {
        for (int k = 0; !hidden[triangle] && k < 3; ++k) reach.Include(Corner(data, triangle, k));
    }
    const Bounds bounds = data.GetBounds();
    for (std::size_t triangle = 0; triangle < hidden.size(); ++triangle) {
        for (int k = 0; hidden[triangle] && k < 3; ++k) {
            const Vec3 at = Corner(data, triangle, k);
            // A corner counts when it lies on a side of the whole bounds that the remaining
            // triangles do not reach.
            const auto setsSide = glm::equal(at, bounds.min) && glm::lessThan(at, reach.min);
            if (!glm::any(setsSide || (glm::equal(at, bounds.max) && glm::greaterThan(at, reach.max)))) continue;
            hidden[triangle] = false;
            // Widening the reach at once means that of several hidden triangles on the same side,
            // the first is kept and the others can still go. Clearing the mark also ends the loop
            // over this triangle's corners.
            for (int other = 0; other < 3; ++other) reach.Include(Corner(data, triangle, other));
        }
    }
}

void LeaveOut(MeshData& data, const std::vector<bool>& hidden) {
    constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
    // Old vertex number to new one. A vertex is copied at its first use, and later uses share the
    // copy.
    std::vector<std::uint32_t> renumbered(data.vertices.size(), kUnused);
    MeshData kept;
    for (std::size_t i = 0; i < data.indices.size(); ++i) {
        if (hidden[i / 3]) continue;
        std::uint32_t& index = renumbered[data.indices[i]];
        if (index == kUnused) index = kept.Add(data.vertices[data.indices[i]]);
        kept.indices.push_back(index);
    }
    data = std::move(kept);
}

}  // namespace

void RemoveEnclosed(MeshData& data, std::span<const ClosedShape> shapes) {
    if (shapes.empty()) return;
    std::vector<bool> hidden = HiddenTriangles(data, shapes);
    KeepBounds(data, hidden);
    // The mesh is rebuilt only when something is still marked.
    if (std::ranges::any_of(hidden, std::identity())) LeaveOut(data, hidden);
}

}  // namespace keyhole::engine
