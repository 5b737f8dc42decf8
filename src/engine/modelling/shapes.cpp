/*
 * Builds the vertices and triangles of the basic solids from sizes, profiles, paths and outlines.
 * Most of the surfaces are grids: a function adds its vertices row by row with their normals, and
 * AddSheet then joins neighbouring rows. Triangles go through AddFacing, which turns them towards
 * the normals of their corners, so normals have to be right before triangles are made, while the
 * order of the corners is free. WithNormals gives Lathe and Extrusion their normals and doubles
 * the points at sharp bends; Arc and Smoothed make points for the others to use.
 */
#include "engine/modelling/shapes.h"

namespace keyhole::engine::shapes {

namespace {

// The cosine of about 52 degrees: a bend of 45 is shaded as a curve, one of 60 stays an edge.
constexpr float kCreaseCosine = 0.62f;
constexpr float kWidestChamfer = 0.045f;
constexpr float kWidestSingleBend = 0.12f;
constexpr int kMostStepsPerSpan = 4;
constexpr int kFewestStepsPerSpan = 2;
/// The most that a smooth curve turns in one step, unless its span already takes the most steps.
constexpr float kStepTurnDegrees = 10;

// Above 0 when `second` lies counter-clockwise of `first`.
float Cross(Vec2 first, Vec2 second) {
    return first.x * second.y - first.y * second.x;
}

/// A box's face, as seen from outside.
struct Face {
    Vec3 normal;
    Vec3 right;
    Vec3 up;
};
const Face kFaces[] = {{kRight, kForward, kUp},  {-kRight, -kForward, kUp}, {kUp, kRight, kForward},
                       {-kUp, kRight, kForward}, {kForward, -kRight, kUp},  {-kForward, kRight, kUp}};

/// Where a face's grid lines lie along one axis: the side of the box, and how far the normal leans that way.
std::vector<Vec2> GridLines(int bends) {
    std::vector<Vec2> lines;
    const auto lean = [bends](int step) { return bends == 0 ? 0 : std::tan(kPi / 4 * step / bends); };
    for (int step = bends; step >= 0; --step) lines.push_back({-1, -lean(step)});
    for (int step = 0; step <= bends; ++step) lines.push_back({1, lean(step)});
    return lines;
}

/// Closes the gaps between six flat faces of four vertices each.
void AddChamfers(MeshData& box) {
    const auto vertexAt = [&box](Vec3 corner, int axis) {
        // Each corner of the box has three vertices, one from each face that meets there; the axis
        // of the normal tells them apart. The signs match only while no coordinate is 0, which the
        // limit on the rounding in Box sees to.
        const auto matches = [&](const Vertex& vertex) {
            return vertex.normal[axis] * corner[axis] > 0.5f && glm::sign(vertex.position) == corner;
        };
        return static_cast<std::uint32_t>(std::ranges::find_if(box.vertices, matches) - box.vertices.begin());
    };
    for (int bits = 0; bits < 8; ++bits) {
        const Vec3 corner{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
        AddFacing(box, vertexAt(corner, 0), vertexAt(corner, 1), vertexAt(corner, 2));
        for (int along = 0; along < 3; ++along) {
            // Takes each of the twelve edges once, from its lower end.
            if (corner[along] > 0) continue;
            Vec3 other = corner;
            other[along] = 1;
            const int first = (along + 1) % 3;
            const int second = (along + 2) % 3;
            // Two triangles bridge the edge between its two faces. They use the faces' own
            // vertices, so the shading runs from one normal to the other over a flat strip.
            AddFacing(box, vertexAt(corner, first), vertexAt(other, first), vertexAt(other, second));
            AddFacing(box, vertexAt(corner, first), vertexAt(other, second), vertexAt(corner, second));
        }
    }
}

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
    // How far along the way the point lies, for the texture.
    float distance;
};

/// The points with their normals, to the right of the way; a point at a sharp bend comes twice.
std::vector<ProfilePoint> WithNormals(std::span<const Vec2> points) {
    std::vector<ProfilePoint> profile;
    float distance = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        const Vec2 normal = Normalized(Vec2{step.y, -step.x});
        // A repeated point gives a step without a direction, and so no normal.
        if (normal == Vec2(0)) continue;
        // The last entry still has the plain normal of the span before, so this compares the two
        // spans. A gentle bend averages them in one point; a sharp one starts again from the same
        // place with the new normal.
        if (!profile.empty() && glm::dot(profile.back().normal, normal) > kCreaseCosine) {
            profile.back().normal = Normalized(profile.back().normal + normal);
        } else {
            profile.push_back({points[i - 1], normal, distance});
        }
        distance += glm::length(step);
        profile.push_back({points[i], normal, distance});
    }
    return profile;
}

/// Fills a counter-clockwise outline by cutting off one corner after another.
void AddCap(MeshData& mesh, std::span<const Vec2> outline, float z, float side) {
    std::vector<std::uint32_t> left;
    for (const Vec2& point : outline)
        left.push_back(mesh.Add({{point, z}, kForward * side, {-side * point.x, point.y}}));
    const auto at = [&mesh](std::uint32_t index) { return Vec2(mesh.vertices[index].position); };
    for (std::size_t i = 0, misses = 0; left.size() > 2;) {
        i %= left.size();
        const auto a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        // Whether another corner lies in the triangle or on its border; cutting there would cover
        // ground that is not part of the outline.
        const auto isInside = [&](std::uint32_t other) {
            const auto isLeftOf = [&](auto from, auto to) {
                return Cross(at(to) - at(from), at(other) - at(from)) >= 0;
            };
            return other != a && other != b && other != c && isLeftOf(a, b) && isLeftOf(b, c) && isLeftOf(c, a);
        };
        // Straight corners count as ears too: AddFacing drops their empty triangle, and the point
        // goes away.
        const bool isEar = Cross(at(b) - at(a), at(c) - at(b)) >= 0 && std::ranges::none_of(left, isInside);
        // After a whole round without an ear, as an outline that crosses itself can bring, the
        // corner is cut all the same, so the loop always ends.
        if (!isEar && ++misses <= left.size()) {
            ++i;
            continue;
        }
        AddFacing(mesh, a, b, c);
        // `i` stays, as the next corner moves into this place; the remainder at the top of the
        // loop wraps it when the last one went.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
}

}  // namespace

void AddFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vertex &first = mesh.vertices[a], &second = mesh.vertices[b], &third = mesh.vertices[c];
    const Vec3 front = glm::cross(second.position - first.position, third.position - first.position);
    // Leaves out triangles with next to no area, such as those at the axis of a lathe or between
    // the doubled points of a sharp bend. Their direction could not be told.
    if (SquaredLength(front) < 1e-14f) return;
    if (glm::dot(front, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

// Joins rows of `columns` vertices from `first` to the end of the mesh, so it has to run before
// anything else is added. Two rows of 3 make two squares of two triangles each.
void AddSheet(MeshData& mesh, std::size_t first, std::size_t columns) {
    for (std::size_t i = first; i + columns < mesh.vertices.size(); ++i) {
        // The last vertex of a row has no neighbour to its right; joining it would reach into the
        // next row.
        if ((i - first + 1) % columns == 0) continue;
        AddFacing(mesh, i, i + 1, i + columns + 1);
        AddFacing(mesh, i, i + columns + 1, i + columns);
    }
}

MeshData Box(Vec3 size, float rounding) {
    // Just under half the thinnest side, so that the core below keeps some size on every axis.
    rounding = std::min(rounding, 0.499f * std::min({size.x, size.y, size.z}));
    const int bends = rounding <= kWidestChamfer ? 0 : rounding <= kWidestSingleBend ? 1 : 2;
    const Vec3 core = size * 0.5f - rounding;
    const std::vector<Vec2> lines = GridLines(bends);
    MeshData box;
    for (const Face& face : kFaces) {
        const std::size_t first = box.vertices.size();
        for (const Vec2& row : lines) {
            for (const Vec2& column : lines) {
                const Vec3 normal = Normalized(face.normal + face.right * column.y + face.up * row.y);
                // Each vertex lies `rounding` away from a corner of the core, along its normal. A
                // side of 1 with a rounding of 0.02 has a core reaching to 0.48, and its flat face
                // lies at 0.5.
                const Vec3 position =
                    core * (face.normal + face.right * column.x + face.up * row.x) + normal * rounding;
                // The face's width and height. Half of it moves the texture's zero from the middle
                // of the face to its corner, and the texture is measured in the same units as the
                // box.
                const Vec2 corner{glm::dot(size, glm::abs(face.right)), glm::dot(size, face.up)};
                box.Add({position, normal,
                         Vec2{glm::dot(position, face.right), glm::dot(position, face.up)} + corner * 0.5f});
            }
        }
        AddSheet(box, first, lines.size());
    }
    // With no bends the faces are flat and stop short of each other. All six have to be there
    // first, as the chamfers join their vertices.
    if (bends == 0 && rounding > 0) AddChamfers(box);
    return box;
}

MeshData Quad(Vec2 size) {
    MeshData quad;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // The texture's x grows as the position's x falls, as on the front cap of an extrusion.
        quad.Add({{(0.5f - corner.x) * size.x, (corner.y - 0.5f) * size.y, 0}, kForward, corner * size});
    }
    AddSheet(quad, 0, 2);
    return quad;
}

// Turns the profile round the y axis, with the arc centred on +z: 180 degrees run from -90 to 90.
MeshData Lathe(std::span<const Vec2> profile, int sides, float degrees) {
    float widest = 0;
    for (const Vec2& point : profile) widest = std::max(widest, point.x);
    MeshData mesh;
    for (const ProfilePoint& point : WithNormals(profile)) {
        // One column more than there are sides: the last lies on the first in a full round, but
        // has the other end of the texture.
        for (int side = 0; side <= sides; ++side) {
            const float angle = degrees * kDegToRad * (static_cast<float>(side) / sides - 0.5f);
            const Vec3 out{-std::sin(angle), 0, std::cos(angle)};
            const Vec3 position = out * point.position.x + kUp * point.position.y;
            // Flat lids take the texture straight from above. Elsewhere it is wrapped round, and
            // true to size where the profile is widest.
            const bool isLevel = std::abs(point.normal.y) > 0.999f;
            mesh.Add({position, out * point.normal.x + kUp * point.normal.y,
                      isLevel ? Vec2{position.x, position.z} : Vec2{angle * widest, point.distance}});
        }
    }
    AddSheet(mesh, 0, sides + 1);
    return mesh;
}

// Sets a ring of vertices square to the way at each point of the path, which needs at least two
// points.
MeshData Tube(std::span<const Vec3> path, float radius, float endRadius, int sides) {
    const std::size_t last = path.size() - 1;
    const bool isLoop = last > 1 && glm::distance(path.front(), path.back()) < 1e-4f;
    const auto heading = [&](std::size_t from) { return Normalized(path[from + 1] - path[from]); };
    MeshData mesh;
    // Any start will do that is not along the path, since only the part square to it is kept. A
    // steep path therefore starts from the right instead of up.
    Vec3 across = std::abs(heading(0).y) < 0.9f ? kUp : kRight;
    float distance = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = heading(i > 0 ? i - 1 : isLoop ? last - 1 : 0);
        const Vec3 after = heading(i < last ? i : isLoop ? 0 : last - 1);
        // At a bend the ring stands halfway between the two directions; a loop takes the missing
        // one from its other end.
        const Vec3 along = Normalized(before + after);
        const Vec3 bend = Normalized(after - before);
        // Widens the ring in the direction of the bend so the tube keeps its thickness: a right
        // angle gives 1 / 0.707 - 1, about 0.41. The limit of 0.5 stops sharper bends at twice the
        // width.
        const float mitre = 1 / std::max(glm::dot(along, after), 0.5f) - 1;
        // Carries the last ring's direction on and only squares it to the new way, so the tube
        // does not twist from ring to ring.
        across = Normalized(across - along * glm::dot(across, along));
        if (i > 0) distance += glm::distance(path[i], path[i - 1]);
        const auto addRing = [&](float width, Vec3 capNormal) {
            for (int side = 0; side <= sides; ++side) {
                const float angle = 2 * kPi * side / sides;
                const Vec3 out = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
                mesh.Add({path[i] + (out + bend * glm::dot(out, bend) * mitre) * width,
                          capNormal == Vec3(0) ? out : capNormal,
                          {angle * radius, distance}});
            }
        };
        // The width changes evenly by the count of points, not by the length between them.
        const float width = Lerp(radius, endRadius, static_cast<float>(i) / last);
        // A ring of no width closes the end. It comes before the first full ring and after the
        // last, as AddSheet joins rows in the order they were added.
        if (i == 0 && !isLoop) addRing(0, -along);
        addRing(width, Vec3(0));
        if (i == last && !isLoop) addRing(0, along);
    }
    AddSheet(mesh, 0, sides + 1);
    return mesh;
}

MeshData Extrusion(std::vector<Vec2> outline, float depth) {
    if (outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    // Twice the area, below 0 for a clockwise outline. That is reversed, since AddCap needs the
    // other way and the walls' normals point outwards only then.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);

    MeshData mesh;
    AddCap(mesh, outline, depth / 2, 1);
    AddCap(mesh, outline, -depth / 2, -1);
    // The walls need the first point again to close the round, while the caps must not have it
    // twice.
    outline.push_back(outline.front());
    const std::size_t first = mesh.vertices.size();
    for (const ProfilePoint& point : WithNormals(outline)) {
        for (const float z : {-depth / 2, depth / 2})
            mesh.Add({{point.position, z}, {point.normal, 0}, {point.distance, z}});
    }
    AddSheet(mesh, first, 2);
    return mesh;
}

// Both ends are included, so 2 steps from 0 to 90 give points at 0, 45 and 90 degrees. `steps`
// must be above 0.
std::vector<Vec2> Arc(Vec2 center, Vec2 radius, float from, float to, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = (from + (to - from) * step / steps) * kDegToRad;
        points.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

// A Catmull-Rom curve, which goes through all the given points. There must be at least one.
std::vector<Vec3> Smoothed(std::span<const Vec3> points) {
    const int last = static_cast<int>(points.size()) - 1;
    const bool isLoop = last > 1 && points.front() == points.back();
    // Beyond the ends, an open curve repeats its end point. A loop wraps round and skips the
    // doubled one: with 5 points, -1 gives point 3.
    const auto at = [&](int i) { return points[isLoop ? (i + last) % last : std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // A span that hardly turns from its chord looks as smooth in fewer steps.
        const float turn = Angle(c - a, c - b) + Angle(c - b, d - b);
        // A turn of 25 degrees takes 3 steps; up to 20 it takes 2, and above 30 it takes 4.
        const int steps =
            std::clamp(static_cast<int>(std::ceil(turn / kStepTurnDegrees)), kFewestStepsPerSpan, kMostStepsPerSpan);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each span adds its start but not its end, so the last point is still to come.
    curve.push_back(points.back());
    return curve;
}

}  // namespace keyhole::engine::shapes
