#pragma once

#include "engine/level/grid.h"
#include "engine/level/legend.h"

namespace keyhole::engine {

/// A level's text, worked out into cells of one unit, with the first row to the north. The world's origin is the
/// south-west corner of the cell marked `0`, or else the middle.
class FloorPlan {
public:
    enum class Kind { Wall, InnerWall, Floor, Doorway };

    struct Cell {
        bool IsOpen() const { return kind == Kind::Floor || kind == Kind::Doorway; }
        /// Something stands here.
        bool IsTaken() const { return entry && !entry->items.empty(); }

        Kind kind = Kind::Wall;
        char character = '#';
        const LegendEntry* entry = nullptr;
        const RoomStyle* style = nullptr;  ///< A doorway or an inner wall has that of a room beside it.
        const FloorPatch* patch = nullptr;
        int room = -1;  ///< Counts the stretches of floor that walls and doorways part.
        float height = 0;
    };

    FloorPlan(const Node& text, const LevelTheme& theme, Legend legend);
    FloorPlan(const FloorPlan&) = delete;

    Vec2i Size() const { return _cells.Size(); }
    const Cell& operator[](Vec2i at) const { return _cells[at]; }
    int RoomCount() const { return _roomCount; }
    Bounds GetBounds() const;

    /// Cell (x, z) reaches from the point (x, z) of the plan to (x + 1, z + 1).
    Vec3 ToWorld(Vec2 point) const { return OnFloor(point - _origin); }
    Vec2 ToPlan(Vec3 position) const { return FromAbove(position) + _origin; }
    const Cell& At(Vec3 position) const { return _cells[Vec2i(glm::floor(ToPlan(position)))]; }

    /// "content/levels/mall-2.yaml:41, column 7"
    std::string Where(Vec2i cell) const;
    [[noreturn]] void Fail(Vec2i cell, std::string_view message) const;

private:
    void ReadCells(const LevelTheme& theme);
    void FindRooms(const RoomStyle& usual);
    void FindInnerWalls();
    void SpreadStyles();
    void SpreadPatches();

    const Node& _text;
    Legend _legend;
    Grid<Cell> _cells;
    Vec2 _origin{0};
    int _roomCount = 0;
};

}  // namespace keyhole::engine
