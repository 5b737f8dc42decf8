#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace keyhole::engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};     ///< In units of length, v upward; a material's `tile` says how many make one repeat.
    Vec4 color{1};  ///< Multiplies the material. In static geometry it includes the baked light, and may exceed 1.
};

/// Triangles in memory. The front of (a, b, c) is the side to which cross(b - a, c - a) points.
struct MeshData {
    /// Gives the new vertex's index.
    std::uint32_t Add(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// The corners go round, with the same front as (a, b, c).
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Normals stay right under any scale, and fronts under a mirroring.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1));
    /// A point at the origin when there are no vertices.
    Bounds GetBounds() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The box along the axes that holds the transformed box.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);
/// Turns normals as the transform turns surfaces; their length is kept only roughly.
Mat4 NormalTransform(const Mat4& transform);
bool Mirrors(const Mat4& transform);

}  // namespace keyhole::engine
