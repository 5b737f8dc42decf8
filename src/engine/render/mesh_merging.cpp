/*
 * Reduces meshes by merging vertices and sorts their triangles by whether they enclose space.
 * Welded and Coarsened both group vertices into cells through Clusters and drop the triangles that
 * collapse; the first keeps one vertex a cell, the second keeps each vertex's own look and only
 * moves it. ClosedFirst tells neighbours by shared indices, so it needs a mesh whose touching
 * triangles use the same vertices.
 */
#include "engine/render/mesh_merging.h"

#include <array>
#include <bit>
#include <numeric>
#include <unordered_map>

namespace keyhole::engine {

namespace {

/// The means of the vertices that share a cell, and for each vertex the index of its mean.
struct Clusters {
    // The key packs 16 bits of cell and 2 bits of colour for each axis, 54 in all. Cell numbers
    // wrap after 65536, which is about 65 units at a cell of 0.001. Means carry only position and
    // normal; their uv and colour stay at the defaults.
    Clusters(const MeshData& mesh, float cellSize, bool byColor) {
        std::unordered_map<std::uint64_t, std::uint32_t> cells;
        std::vector<float> counts;
        for (const Vertex& vertex : mesh.vertices) {
            std::uint64_t key = 0;
            for (int axis = 0; axis < 3; ++axis) {
                // Rounding centres the cells on multiples of their size: with 0.03, a coordinate
                // of 0.044 falls in cell 1 and 0.046 in cell 2.
                key = key << 16 | (std::lround(vertex.position[axis] / cellSize) & 0xFFFF);
                // Four steps a channel, so 0.4 becomes 1 and 0.6 becomes 2. Light above 1 counts
                // as 1, and alpha plays no part.
                key = key << 2 | (byColor ? std::lround(Clamp01(vertex.color[axis]) * 3) : 0);
            }
            const auto [found, isNew] = cells.try_emplace(key, means.size());
            if (isNew) means.push_back({Vec3(0), Vec3(0)}), counts.push_back(0);
            Vertex& mean = means[found->second];
            // A running mean, whose first weight of 1 replaces the zero start: positions 1, 3 and
            // 5 give 1, then 2, then 3.
            mean.position = glm::mix(mean.position, vertex.position, 1 / ++counts[found->second]);
            // Normals are only summed here; Welded brings them to unit length.
            mean.normal += vertex.normal;
            meanOf.push_back(found->second);
        }
    }

    /// The indices of the triangles whose corners lie in three cells.
    std::vector<std::uint32_t> Surviving(const std::vector<std::uint32_t>& indices) const {
        // These are still indices into the source mesh, and each caller maps them to its own
        // vertices. The list's length must be a multiple of 3.
        std::vector<std::uint32_t> kept;
        for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
            const std::uint32_t a = meanOf[corner[0]], b = meanOf[corner[1]], c = meanOf[corner[2]];
            if (a != b && b != c && c != a) kept.insert(kept.end(), corner, corner + 3);
        }
        return kept;
    }

    std::vector<Vertex> means;
    std::vector<std::uint32_t> meanOf;
};

}  // namespace

// The normal is left out of the comparison and the first twin's is kept, so this suits only meshes
// whose shading doesn't use it. Zero and minus zero differ in their bits and stay apart.
void MergeUnlitTwins(MeshData& mesh) {
    // By their bits, so that equal looks hash alike.
    using Look = std::array<std::uint32_t, 9>;
    const auto look = [](const Vertex& vertex) {
        Look bits;
        const std::array values{vertex.position.x, vertex.position.y, vertex.position.z, vertex.uv.x,   vertex.uv.y,
                                vertex.color.r,    vertex.color.g,    vertex.color.b,    vertex.color.a};
        std::ranges::transform(values, bits.begin(), [](float value) { return std::bit_cast<std::uint32_t>(value); });
        return bits;
    };
    const auto hash = [](const Look& bits) {
        std::size_t hash = 0;
        for (const std::uint32_t value : bits) hash = hash * 1000003 ^ value;
        return hash;
    };
    std::unordered_map<Look, std::uint32_t, decltype(hash)> firsts(mesh.vertices.size(), hash);
    std::vector<Vertex> kept;
    std::vector<std::uint32_t> keptAs;
    keptAs.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        const auto [found, isNew] = firsts.try_emplace(look(vertex), static_cast<std::uint32_t>(kept.size()));
        if (isNew) kept.push_back(vertex);
        keptAs.push_back(found->second);
    }
    for (std::uint32_t& index : mesh.indices) index = keptAs[index];
    mesh.vertices = std::move(kept);
}

// Joins vertices into pieces along the triangles' edges, then marks a piece open if one directed
// edge has no opposite or occurs twice. A tetrahedron's 12 directed edges pair up, so it is
// closed; a lone quad's 4 outer edges don't. The result counts indices, not triangles.
std::size_t ClosedFirst(MeshData& mesh) {
    std::vector<std::uint32_t> pieceOf(mesh.vertices.size());
    std::iota(pieceOf.begin(), pieceOf.end(), 0);
    // Finds a piece's representative and shortens the path on the way, which keeps later searches
    // quick.
    const auto piece = [&](std::uint32_t vertex) {
        while (pieceOf[vertex] != vertex) vertex = pieceOf[vertex] = pieceOf[pieceOf[vertex]];
        return vertex;
    };
    std::unordered_map<std::uint64_t, int> edges;
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        for (int side = 0; side < 3; ++side) {
            const std::uint32_t from = mesh.indices[corner + side], to = mesh.indices[corner + (side + 1) % 3];
            pieceOf[piece(from)] = piece(to);
            ++edges[std::uint64_t{from} << 32 | to];
        }
    }
    std::vector<bool> open(mesh.vertices.size());
    for (const auto& [edge, count] : edges) {
        // Swapping the halves of the key gives the same edge run the other way, as a neighbour
        // with the same front runs it.
        if (count > 1 || !edges.contains(edge << 32 | edge >> 32)) open[piece(edge >> 32)] = true;
    }

    std::vector<std::uint32_t> closed, rest;
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        // A triangle's corners are all in one piece by now, so the first one decides.
        auto& into = open[piece(mesh.indices[corner])] ? rest : closed;
        into.insert(into.end(), mesh.indices.begin() + corner, mesh.indices.begin() + corner + 3);
    }
    const std::size_t count = closed.size();
    mesh.indices = std::move(closed);
    mesh.indices.insert(mesh.indices.end(), rest.begin(), rest.end());
    return count;
}

// Each used vertex becomes its cell's mean, so corners that met with different normals now share
// one.
MeshData Welded(const MeshData& mesh, float cellSize) {
    const Clusters clusters(mesh, cellSize, false);
    MeshData welded{clusters.means, clusters.Surviving(mesh.indices)};
    for (Vertex& vertex : welded.vertices) vertex.normal = Normalized(vertex.normal);
    for (std::uint32_t& index : welded.indices) index = clusters.meanOf[index];
    return welded;
}

// Vertices are copied rather than joined, so normals, uvs and colours keep their sharp breaks
// while positions close up. Grouping by colour too keeps differently coloured areas from being
// averaged together. Vertices that no surviving triangle uses are dropped.
MeshData Coarsened(const MeshData& mesh, float cellSize) {
    const Clusters clusters(mesh, cellSize, true);
    MeshData coarse;
    std::vector<std::optional<std::uint32_t>> copies(mesh.vertices.size());
    for (const std::uint32_t index : clusters.Surviving(mesh.indices)) {
        if (!copies[index]) {
            copies[index] = coarse.Add(mesh.vertices[index]);
            coarse.vertices.back().position = clusters.means[clusters.meanOf[index]].position;
        }
        coarse.indices.push_back(*copies[index]);
    }
    return coarse;
}

}  // namespace keyhole::engine
