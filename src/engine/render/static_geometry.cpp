#include "engine/render/static_geometry.h"

#include "engine/render/draw_list.h"

namespace keyhole::engine {

namespace {

/// Across, in units of length: small enough to leave most of what is out of the picture out, and large enough that a
/// part is drawn in a few runs.
constexpr float kPieceSize = 2.5f;
/// In indices: a gap this short between two pieces in sight is drawn with them, which costs less than another call.
constexpr int kShortGap = 192;

}  // namespace

void StaticGeometry::Chunk::EnsureBaked() {
    if (!bake) return;
    mesh.parts = std::exchange(bake, nullptr)();
    for (MeshPart& part : mesh.parts) pieces.push_back(CutIntoPieces(part.data));
}

/// Orders the triangles by the square of the floor that they stand on.
std::vector<StaticGeometry::Piece> StaticGeometry::CutIntoPieces(MeshData& data) {
    const Vec3 corner = data.GetBounds().min;
    const auto squareOf = [&](std::size_t index) {
        const std::uint32_t* corners = &data.indices[index];
        const Vec3 middle = (data.vertices[corners[0]].position + data.vertices[corners[1]].position +
                             data.vertices[corners[2]].position) /
                            3.0f;
        return glm::ivec2(glm::floor((Vec2(middle.x, middle.z) - Vec2(corner.x, corner.z)) / kPieceSize));
    };
    std::vector<std::pair<glm::ivec2, std::size_t>> triangles;
    for (std::size_t index = 0; index + 2 < data.indices.size(); index += 3)
        triangles.emplace_back(squareOf(index), index);
    std::ranges::stable_sort(triangles, {},
                             [](const auto& triangle) { return std::pair(triangle.first.x, triangle.first.y); });

    std::vector<std::uint32_t> indices;
    indices.reserve(data.indices.size());
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (i == 0 || triangles[i].first != triangles[i - 1].first) {
            const Vec3 first = data.vertices[data.indices[triangles[i].second]].position;
            pieces.push_back({{first, first}, static_cast<int>(indices.size()), 0});
        }
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t vertex = data.indices[triangles[i].second + k];
            indices.push_back(vertex);
            pieces.back().bounds.Include(data.vertices[vertex].position);
        }
        pieces.back().count += 3;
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
        chunk.EnsureBaked();
        for (const MeshPart& part : chunk.mesh.parts) {
            if (part.material) part.material->GetTexture();
        }
    }
}

bool StaticGeometry::BakeNext(const DrawList& list) {
    const auto next =
        std::ranges::find_if(_chunks, [&list](const Chunk& chunk) { return chunk.bake && list.MaySee(chunk.bounds); });
    if (next == _chunks.end()) return false;
    next->EnsureBaked();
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

void StaticGeometry::Submit(DrawList& list) {
    for (Chunk& chunk : _chunks) {
        if (!list.MaySee(chunk.bounds)) continue;
        chunk.EnsureBaked();
        for (std::size_t part = 0; part < chunk.mesh.parts.size(); ++part) {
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
        if (!list.MaySee(piece.bounds)) continue;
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
