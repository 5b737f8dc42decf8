#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/view.h"

namespace keyhole::engine {

/// Where a level's full-height walls stand, seen from above, so that what is behind them is not drawn.
struct SightGrid {
    Vec2 origin{0};  ///< The x and z of the first cell's low corner.
    float cellSize = 1;
    Vec2i size{0};
    float height = 3;                  ///< An eye above this sees everything.
    std::vector<std::uint8_t> blocks;  ///< At x + z * size.x: 1 for a cell that is wall throughout.

    Vec2i CellOf(Vec3 point) const;
    /// False off the grid.
    bool IsWall(Vec2i cell) const;
};

/// The cells of a grid that one view can see into.
class SightLines {
public:
    /// Sees everything.
    SightLines() = default;
    SightLines(const SightGrid& grid, const View& view);

    /// A wall that a ray stops on counts as seen, for what sticks out of it. Without `byWalls` only the open cells
    /// round the box count, so that what stands just behind a wall stays hidden.
    bool MaySee(const Bounds& bounds, bool byWalls = true) const;

private:
    void Trace(Vec2 from, Vec2 direction);

    const SightGrid* _grid = nullptr;
    std::vector<std::uint8_t> _seen;
};

}  // namespace keyhole::engine
