/*
 * Works out which cells of a level's grid an eye can see, so that things behind walls can be
 * skipped. SightLines casts a fan of rays from the eye when it is built, and Trace marks the cells
 * that each ray crosses. MaySee then tests a box against those marks, and answers true wherever
 * the grid can't tell. The grid is kept by address and must outlive the lines.
 */
#include "engine/render/sight_grid.h"

namespace keyhole::engine {

namespace {

constexpr float kDegreesBetweenRays = 0.5f;
/// Thin things that lie between two rays, and what sticks out of a wall, stay in the picture.
constexpr float kMargin = 0.3f;
/// Ceilings and their beams are hidden like the walls; what rises higher may show over them.
constexpr float kHeadroom = 0.6f;

// The world's z becomes the y of the grid.
Vec2 InCells(const SightGrid& grid, Vec3 point) {
    return (Vec2(point.x, point.z) - grid.origin) / grid.cellSize;
}

bool Holds(const SightGrid& grid, Vec2i cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < grid.size.x && cell.y < grid.size.y;
}

/// How far to each side of its heading the view reaches, seen from above.
float HalfSweep(const View& view) {
    float widest = 0;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        widest = std::max(widest, Angle(Flat(view.forward), Flat(view.ViewportToWorld({corner, 1}) - view.position)));
    }
    // Two degrees are added as a margin. A view that looks steeply up or down can have corners on
    // any side, so it gets the full circle.
    return widest > 0 && widest < 85 ? widest + 2 : 180;
}

}  // namespace

Vec2i SightGrid::CellOf(Vec3 point) const {
    // Rounds down rather than towards zero, so a point just below the origin lands in cell -1, off
    // the grid, and not in cell 0.
    return glm::floor(InCells(*this, point));
}

bool SightGrid::IsWall(Vec2i cell) const {
    return Holds(*this, cell) && blocks.size() == static_cast<std::size_t>(size.x) * size.y &&
           blocks[cell.x + cell.y * size.x];
}

SightLines::SightLines(const SightGrid& grid, const View& view) {
    const Vec2 eye = InCells(grid, view.position);
    const Vec2i cell = grid.CellOf(view.position);
    // Leaves `_grid` null, which makes MaySee answer true for everything.
    if (view.position.y > grid.height || !Holds(grid, cell) || grid.IsWall(cell)) return;
    _grid = &grid;
    _seen.resize(grid.blocks.size());
    const float heading = Yaw(view.forward);
    // A half sweep of 42 degrees gives 84 rays to each side and 169 in all.
    const int rays = static_cast<int>(HalfSweep(view) / kDegreesBetweenRays);
    for (int ray = -rays; ray <= rays; ++ray) {
        const float angle = (heading + ray * kDegreesBetweenRays) * kDegToRad;
        Trace(eye, {std::sin(angle), std::cos(angle)});
    }
}

// Walks from cell to cell by always crossing the nearer border. `next` holds the distance along
// the ray to the next border on each axis, `across` the distance between two borders. From (0.25,
// 0.5) along (0.6, 0.8), `next` is (1.25, 0.625): the ray enters cell (0, 1) first, then (1, 1).
void SightLines::Trace(Vec2 from, Vec2 direction) {
    Vec2i cell(glm::floor(from));
    const Vec2i step(direction.x < 0 ? -1 : 1, direction.y < 0 ? -1 : 1);
    // The lower bound keeps a ray that runs along an axis from dividing by zero.
    const Vec2 across = 1.0f / glm::max(glm::abs(direction), 1e-6f);
    Vec2 next = glm::abs(Vec2(cell + glm::max(step, 0)) - from) * across;
    while (Holds(*_grid, cell)) {
        const int index = cell.x + cell.y * _grid->size.x;
        // Marked before the wall test, so that the wall that stops the ray counts as seen.
        _seen[index] = 1;
        if (_grid->blocks[index]) return;
        const int axis = next.x < next.y ? 0 : 1;
        cell[axis] += step[axis];
        next[axis] += across[axis];
    }
}

bool SightLines::MaySee(const Bounds& bounds, bool byWalls) const {
    if (!_grid || bounds.max.y > _grid->height + kHeadroom) return true;
    // The margin is in world units, so it is applied before the change to cells: with cells of 1
    // from origin 0, a box from 2.1 to 2.9 covers cells 1 to 3.
    const Vec2i low = glm::max(Vec2i(glm::floor(InCells(*_grid, bounds.min - kMargin))), 0);
    const Vec2i high = glm::min(Vec2i(glm::floor(InCells(*_grid, bounds.max + kMargin))), _grid->size - 1);
    // A box wholly off the grid has no cells to judge it by.
    if (low.x > high.x || low.y > high.y) return true;
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            const int index = x + z * _grid->size.x;
            if (_seen[index] && (byWalls || !_grid->blocks[index])) return true;
        }
    }
    return false;
}

}  // namespace keyhole::engine
