#include "engine/render/static_geometry.h"

#include "engine/render/draw_list.h"

namespace keyhole::engine {

void StaticGeometry::Chunk::EnsureBaked() {
    if (bake) mesh.parts = std::exchange(bake, nullptr)();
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
            const Bounds& bounds = chunk.mesh.PartBounds(part);
            if (!list.MaySee(bounds)) continue;
            const Material* own = chunk.mesh.parts[part].material;
            const Material& material = own ? *own : Material::Plain();
            list.surfaces.push_back(
                {&chunk.mesh, part, &material, material.color, nullptr, {}, list.DistanceTo(bounds)});
        }
    }
}

}  // namespace keyhole::engine
