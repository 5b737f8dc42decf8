#pragma once

#include <functional>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sight_grid.h"

namespace keyhole::engine {

/// What never moves, in world space, with its light in the vertex colours. It is culled and sorted chunk by chunk.
class StaticGeometry : public Drawable {
public:
    using Bake = std::function<std::vector<MeshPart>()>;

    /// `bake` runs once, when the chunk is first needed: never while nothing is drawn, and for a picture only if the
    /// chunk is in it. The bounds must hold all that it makes. Six to eight units across is a good size.
    void AddChunk(const Bounds& bounds, Bake bake);
    /// Bakes what is left. The screen does so when it first shows this, so that turning round never stutters.
    void BakeAll();
    /// Bakes one more chunk that the list may see; false when there is none left.
    bool BakeNext(const DrawList& list);
    Bounds GetBounds() const;

    /// False while one of the walls' materials is see-through.
    bool WallsHide() const;
    /// In a cell of the sight grid that is wall throughout.
    bool IsWithinWall(Vec3 point) const;
    void Prepare(DrawList& list) override;
    void Submit(DrawList& list) override;
    /// Bakes and uploads every chunk, so that turning round into a part of the level not yet seen never stutters.
    void Ready() override;

    SightGrid sight;
    std::vector<Asset<Material>> wallMaterials;

private:
    /// Triangles of a part that stand in one cell of the sight grid, in a run of its indices. Drawing only the pieces
    /// in sight spares the processor the many triangles of a chunk that lie outside the picture or behind a wall.
    /// Those that face one way along an axis, as most walls, floors and shelves do, are a piece of their own.
    struct Piece {
        Bounds bounds;
        int first = 0;
        int count = 0;
        bool inWall = false;  ///< Its cell is wall throughout.
        /// An eye whose place along `facing` is below `reach` sees only the backs of its triangles. None faces one
        /// way while `facing` is zero.
        Vec3 facing{0};
        float reach = -INFINITY;
    };

    struct Chunk {
        void EnsureBaked(const SightGrid& grid);

        Bounds bounds;
        Bake bake;
        Mesh mesh;
        std::vector<std::vector<Piece>> pieces;  ///< Each part's, in the order of its indices.
    };

    static std::vector<Piece> CutIntoPieces(MeshData& data, const SightGrid& grid, bool twoSided);
    static void SubmitPieces(DrawList& list, const Mesh& mesh, std::size_t part, std::span<const Piece> pieces);

    std::vector<Chunk> _chunks;
};

}  // namespace keyhole::engine
