/*
 * Builds triangle lists in memory and carries them, their normals and their bounds through
 * transforms. Append relies on NormalTransform and Mirrors to keep shading and winding right under
 * uneven or mirroring scales.
 */
#include "engine/render/mesh_data.h"

namespace keyhole::engine {

std::uint32_t MeshData::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

// The other mesh's indices are shifted past the vertices already here. It must not be this same
// mesh, which grows while the other is read.
void MeshData::Append(const MeshData& other, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 normals(NormalTransform(transform));
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.normal = Normalized(normals * vertex.normal);
        vertices.push_back(vertex);
    }
    // A mirroring turns triangles inside out, so (a, b, c) is added as (a, c, b).
    const int flip = Mirrors(transform) ? 1 : 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1 + flip], first + other.indices[i + 2 - flip]);
    }
}

Bounds MeshData::GetBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

// Each axis adds the absolute reach of its own column, so no corners need visiting. A box of half
// size 1 turned 45 degrees about y reaches about 1.41 along x and z.
Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    const Vec3 center(transform * Vec4(bounds.Center(), 1));
    const Vec3 half = bounds.Size() * 0.5f;
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

// Cofactors stand in for the inverse transpose and still work when one axis is flattened to 0,
// where no inverse exists. Dividing by their mean length keeps normals near their size: a scale of
// (2, 1, 1) gives 0.6, 1.2 and 1.2. Mirroring flips the cofactors' sign, which the -3 undoes.
Mat4 NormalTransform(const Mat4& transform) {
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float size = glm::length(cofactors[0]) + glm::length(cofactors[1]) + glm::length(cofactors[2]);
    return size > 0 ? Mat4(cofactors * ((Mirrors(transform) ? -3 : 3) / size)) : Mat4(1);
}

bool Mirrors(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

}  // namespace keyhole::engine
