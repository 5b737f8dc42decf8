#include "engine/render/static_geometry.h"

#include "engine/render/draw_list.h"
#include "engine/render/light_map.h"
#include "engine/render/mesh_merging.h"

namespace keyhole::engine {

namespace {

/// In indices: a gap this short between two pieces in sight is drawn with them, which costs less than another call.
constexpr int kShortGap = 192;
/// How far a triangle's middle moves along its normal before its cell is found, so that a face on the edge of a cell
/// belongs to the cell that it faces, from which it is seen, and not to the wall behind it.
constexpr float kFacingShift = 0.05f;
/// A triangle faces along an axis when it leans off it by less than this sine. An eye `kBehind` behind the plane of
/// such a face then sees its back however far to its side it stands, up to half a kilometre.
constexpr double kMostLean = 1e-4;
constexpr float kBehind = 0.05f;
constexpr int kNoAxis = 6;

/// 0 to 5 for a front that faces +x, -x, +y, -y, +z or -z, else `kNoAxis`.
int AxisFacedBy(const MeshData& data, std::size_t index) {
    const auto corner = [&](int k) { return glm::dvec3(data.vertices[data.indices[index + k]].position); };
    // As everywhere, the front is the side that this points to.
    const glm::dvec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    const double length = glm::length(normal);
    for (int axis = 0; axis < 3 && length > 0; ++axis) {
        const double along = normal[axis] / length;
        if (1 - std::abs(along) < kMostLean * kMostLean / 2) return axis * 2 + (along < 0 ? 1 : 0);
    }
    return kNoAxis;
}

}  // namespace

void StaticGeometry::Chunk::EnsureBaked(const SightGrid& grid) {
    if (!bake) return;
    mesh.parts = std::exchange(bake, nullptr)();
    for (MeshPart& part : mesh.parts) {
        pieces.push_back(CutIntoPieces(part.data, grid, part.material && part.material->doubleSided));
        MergeUnlitTwins(part.data);
    }
}

/// Orders the triangles by the cell of the sight grid that they stand in, and then by the axis that they face: a piece
/// shows and hides with its cell, and hides too when the eye is behind it.
std::vector<StaticGeometry::Piece> StaticGeometry::CutIntoPieces(MeshData& data, const SightGrid& grid, bool twoSided) {
    const auto squareOf = [&](std::size_t index) {
        Vec3 middle(0), normal(0);
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = data.vertices[data.indices[index + corner]];
            middle += vertex.position / 3.0f;
            normal += vertex.normal;
        }
        const Vec3 seenFrom = middle + Normalized(normal) * kFacingShift;
        return grid.CellOf(seenFrom);
    };
    struct Triangle {
        glm::ivec3 key;  ///< Its cell, and the axis that it faces.
        std::size_t index;
    };
    std::vector<Triangle> triangles;
    for (std::size_t index = 0; index + 2 < data.indices.size(); index += 3)
        triangles.push_back({{squareOf(index), twoSided ? kNoAxis : AxisFacedBy(data, index)}, index});
    std::ranges::stable_sort(triangles, {}, [](const Triangle& t) { return std::tuple(t.key.x, t.key.y, t.key.z); });

    std::vector<std::uint32_t> indices;
    indices.reserve(data.indices.size());
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const glm::ivec3 key = triangles[i].key;
        if (i == 0 || key != triangles[i - 1].key) {
            const Vec3 first = data.vertices[data.indices[triangles[i].index]].position;
            pieces.push_back({{first, first}, static_cast<int>(indices.size()), 0, grid.IsWall(glm::ivec2(key))});
            if (key.z != kNoAxis) {
                pieces.back().facing[key.z / 2] = key.z % 2 ? -1.0f : 1.0f;
                pieces.back().reach = INFINITY;
            }
        }
        Piece& piece = pieces.back();
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t vertex = data.indices[triangles[i].index + k];
            const Vec3 position = data.vertices[vertex].position;
            indices.push_back(vertex);
            piece.bounds.Include(position);
            if (key.z != kNoAxis) piece.reach = std::min(piece.reach, glm::dot(piece.facing, position));
        }
        piece.count += 3;
    }
    data.indices = std::move(indices);
    return pieces;
}

void StaticGeometry::AddChunk(const Bounds& bounds, Bake bake) {
    _chunks.push_back({bounds, std::move(bake)});
}

void StaticGeometry::BakeAll() {
    for (Chunk& chunk : _chunks) {
        if (!chunk.bake) continue;
        chunk.EnsureBaked(sight);
        for (const MeshPart& part : chunk.mesh.parts) {
            if (!part.material) continue;
            part.material->GetTexture();
            if (part.material->lightMap) part.material->lightMap->GetTexture();
        }
    }
}

void StaticGeometry::Ready() {
    BakeAll();
    for (const Chunk& chunk : _chunks) {
        for (std::size_t part = 0; part < chunk.mesh.parts.size(); ++part) chunk.mesh.PartGeometry(part);
    }
}

bool StaticGeometry::BakeNext(const DrawList& list) {
    const auto next =
        std::ranges::find_if(_chunks, [&list](const Chunk& chunk) { return chunk.bake && list.MaySee(chunk.bounds); });
    if (next == _chunks.end()) return false;
    next->EnsureBaked(sight);
    return true;
}

Bounds StaticGeometry::GetBounds() const {
    Bounds whole = _chunks.empty() ? Bounds() : _chunks[0].bounds;
    for (const Chunk& chunk : _chunks) whole.Include(chunk.bounds.min), whole.Include(chunk.bounds.max);
    return whole;
}

bool StaticGeometry::WallsHide() const {
    return !sight.blocks.empty() &&
           std::ranges::all_of(wallMaterials, [](const Material* material) { return material->color.a >= 1; });
}

void StaticGeometry::Prepare(DrawList& list) {
    if (IsActiveAndEnabled()) BakeAll();
    if (WallsHide()) list.sight = SightLines(sight, list.view);
}

bool StaticGeometry::IsWithinWall(Vec3 point) const {
    return point.y < sight.height && sight.IsWall(sight.CellOf(point));
}

void StaticGeometry::Submit(DrawList& list) {
    const bool eyeWithinWall = IsWithinWall(list.view.position);
    for (Chunk& chunk : _chunks) {
        if (!list.MaySee(chunk.bounds)) continue;
        chunk.EnsureBaked(sight);
        for (std::size_t part = 0; part < chunk.mesh.parts.size(); ++part) {
            const Material* material = chunk.mesh.parts[part].material;
            if (material && material->withinWalls && !eyeWithinWall) continue;
            if (list.MaySee(chunk.mesh.PartBounds(part))) SubmitPieces(list, chunk.mesh, part, chunk.pieces[part]);
        }
    }
}

void StaticGeometry::SubmitPieces(DrawList& list, const Mesh& mesh, std::size_t part, std::span<const Piece> pieces) {
    const Material* own = mesh.parts[part].material;
    const Material& material = own ? *own : Material::Plain();
    std::optional<Piece> run;
    const auto submit = [&] {
        if (!run) return;
        list.surfaces.push_back({&mesh, part, &material, material.color, nullptr, {}, list.DistanceTo(run->bounds)});
        list.surfaces.back().first = run->first;
        list.surfaces.back().count = run->count;
    };
    for (const Piece& piece : pieces) {
        if (glm::dot(piece.facing, list.view.position) < piece.reach - kBehind) continue;
        if (!list.MaySee(piece.bounds, piece.inWall)) continue;
        if (run && piece.first - (run->first + run->count) <= kShortGap) {
            run->bounds.Include(piece.bounds.min);
            run->bounds.Include(piece.bounds.max);
            run->count = piece.first + piece.count - run->first;
            continue;
        }
        submit();
        run = piece;
    }
    submit();
}

}  // namespace keyhole::engine
