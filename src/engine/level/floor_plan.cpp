/*
 * Reads a level's text into cells and works out what the text leaves unsaid: rooms, their styles
 * and heights, which walls are thin enough to fade, and what floor lies under furniture. The
 * constructor runs these steps once, and the order matters, since each leans on cells that earlier
 * ones filled in. Mistakes in the text end in Fail, which throws with the file, line and column.
 */
#include "engine/level/floor_plan.h"

#include <fmt/core.h>

#include "engine/content/text.h"
#include "engine/modelling/word_line.h"

namespace keyhole::engine {

namespace {

constexpr int kThickestInnerWall = 2;

}  // namespace

// Cells point to the theme's styles, and the text is kept by reference for messages, so both must
// outlive the plan. The theme needs at least one room style, as the first serves rooms without a
// mark.
FloorPlan::FloorPlan(const Node& text, const LevelTheme& theme, Legend legend)
    : _text(text), _legend(std::move(legend)) {
    ReadCells(theme);
    FindRooms(theme.rooms.front().second);
    FindInnerWalls();
    SpreadStyles();
    SpreadPatches();
}

Bounds FloorPlan::GetBounds() const {
    Bounds bounds{ToWorld({0, 0}), ToWorld(Size())};
    ForEachCell({}, Size(), [&](Vec2i at) { bounds.max.y = std::max(bounds.max.y, _cells[at].height); });
    return bounds;
}

std::string FloorPlan::Where(Vec2i cell) const {
    // Rows are counted from the south but written from the north: in a plan of 10 rows, y = 9 is
    // one line after _text.line, and y = 0 is ten.
    return fmt::format("{}:{}, column {}", _text.file, _text.line + Size().y - cell.y, cell.x + 1);
}

void FloorPlan::Fail(Vec2i cell, std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(cell), message));
}

void FloorPlan::ReadCells(const LevelTheme& theme) {
    std::vector<std::string_view> rows = SplitText(_text.AsText(), '\n');
    // A line break at the end of the text leaves an empty last row, which is not part of the plan.
    if (rows.back().empty()) rows.pop_back();
    if (rows.empty()) _text.Fail("the plan is empty");
    _cells = Grid<Cell>(Vec2i(rows.front().size(), rows.size()));
    _origin = Size() / 2;

    ForEachCell({}, Size(), [&](Vec2i at) {
        // Turns the rows over, so that y grows northward. Their length must be checked before the
        // row is read at x.
        const std::string_view row = rows[Size().y - 1 - at.y];
        if (std::ssize(row) != Size().x)
            Fail(at, fmt::format("this row has {} cells, the first has {}", row.size(), Size().x));
        Cell& cell = _cells[at];
        cell.character = row[at.x];
        if (cell.character == '#') return;
        // Keeps open cells off the border. The later steps rely on this when they look at the
        // neighbours of an open cell without a check.
        if (!_cells.Holds(at - 1) || !_cells.Holds(at + 1)) Fail(at, "the plan's edge must be wall");

        if (cell.character == '0') _origin = at;
        cell.entry = _legend.Find(cell.character);
        for (const auto& [mark, style] : theme.rooms) {
            if (mark == std::string_view(&cell.character, 1)) cell.style = &style;
        }
        // A character needs a legend entry or a room mark; only the dot and the 0 are plain floor
        // without either.
        if (!cell.entry && !cell.style && cell.character != '.' && cell.character != '0')
            Fail(at, fmt::format("the legend has no \"{}\"", cell.character));
        cell.kind = cell.entry && cell.entry->doorway ? Kind::Doorway : Kind::Floor;
        if (cell.entry && cell.entry->patch) cell.patch = &*cell.entry->patch;
    });
}

void FloorPlan::FindRooms(const RoomStyle& usual) {
    ForEachCell({}, Size(), [&](Vec2i start) {
        if (_cells[start].kind != Kind::Floor || _cells[start].room >= 0) return;
        const RoomStyle* style = nullptr;
        std::vector<Vec2i> room{start};
        _cells[start].room = _roomCount;
        // The list grows while it is walked, which floods the room from its first cell. Hence the
        // index, and the copy of the cell's place, since adding may move the contents.
        for (std::size_t i = 0; i < room.size(); ++i) {
            const Vec2i at = room[i];
            if (const RoomStyle* marked = _cells[at].style) {
                // Any number of marks may stand in a room if they name the same style.
                if (style && style != marked)
                    Fail(at, "this room is marked as two kinds; part them with a wall or a doorway");
                style = marked;
            }
            for (const Vec2i& side : kSides) {
                Cell& next = _cells[at + side];
                if (next.kind != Kind::Floor || next.room >= 0) continue;
                // Numbered when queued and not when visited, so that no cell is queued twice.
                next.room = _roomCount;
                room.push_back(at + side);
            }
        }
        for (const Vec2i& at : room) {
            _cells[at].style = style ? style : &usual;
            _cells[at].height = _cells[at].style->height;
        }
        ++_roomCount;
    });
}

void FloorPlan::FindInnerWalls() {
    // Whether a wall cell may become an inner wall: not at the plan's border, and not touching a
    // sealed room, even at a corner.
    const auto mayYield = [&](Vec2i at) {
        bool nearSealed = false;
        ForEachCell(at - 1, {3, 3},
                    [&](Vec2i near) { nearSealed |= _cells[near].room >= 0 && _cells[near].style->sealed; });
        return _cells[at].kind == Kind::Wall && !nearSealed && _cells.Holds(at - 1) && _cells.Holds(at + 1);
    };
    const auto stepsToFloor = [&](Vec2i at, Vec2i side) {
        // Gives 1 or 2 for open cells that near, and 3 when there is none or when it belongs to a
        // sealed room.
        int steps = 1;
        while (steps <= kThickestInnerWall && !_cells[at + side * steps].IsOpen()) ++steps;
        const Cell& found = _cells[at + side * steps];
        return found.room >= 0 && found.style->sealed ? kThickestInnerWall + 1 : steps;
    };
    ForEachCell({}, Size(), [&](Vec2i at) {
        const auto isThin = [&](Vec2i side) {
            // The two distances add up to the wall's thickness plus one. A wall of two cells gives
            // 1 + 2 = 3 and is thin; in one of three cells any cell gives 4.
            return stepsToFloor(at, side) + stepsToFloor(at, -side) <= kThickestInnerWall + 1;
        };
        if (mayYield(at) && (isThin(kSides[0]) || isThin(kSides[1]))) _cells[at].kind = Kind::InnerWall;
    });
    // Corners and junctions.
    ForEachCell({}, Size(), [&](Vec2i at) {
        const auto isFirm = [&](Vec2i side) { return _cells[at + side].kind == Kind::Wall; };
        // A cell that changes here had no solid neighbour, so it can't alter the answer for
        // another, and the order of visits doesn't matter.
        if (mayYield(at) && std::ranges::none_of(kSides, isFirm)) _cells[at].kind = Kind::InnerWall;
    });
}

void FloorPlan::SpreadStyles() {
    // Repeats until a pass changes nothing, so that a style also travels through doorways and
    // inner walls that touch no room themselves.
    for (bool spreading = true; std::exchange(spreading, false);) {
        ForEachCell({}, Size(), [&](Vec2i at) {
            Cell& cell = _cells[at];
            if (cell.kind == Kind::Wall || cell.style) return;
            for (const Vec2i& side : kSides) {
                // Among styled neighbours the highest room number wins: between rooms 2 and 5 the
                // cell takes the style of 5. Its room holds that number only for the comparison
                // and goes back to -1 below.
                const Cell& next = _cells[at + side];
                if (next.style && (!cell.style || next.room > cell.room))
                    cell.style = next.style, cell.room = next.room;
            }
            if (!cell.style) return;
            cell.room = -1;
            cell.height = cell.kind == Kind::Doorway ? *cell.entry->doorway : cell.style->height;
            spreading = true;
        });
    }
    ForEachCell({}, Size(), [&](Vec2i at) {
        if (_cells[at].kind != Kind::Wall && !_cells[at].style) Fail(at, "this leads to no room");
    });
}

/// What stands with a rug or a pool on two sides stands on it.
void FloorPlan::SpreadPatches() {
    const auto patchBeyond = [&](Vec2i at, Vec2i side) {
        while (_cells[at].kind == Kind::Floor && _cells[at].character != '.' && !_cells[at].patch) at += side;
        return _cells[at].patch;
    };
    // Results go into a copy, so that a cell just filled can't stop the walk from a later one.
    Grid<Cell> spread = _cells;
    ForEachCell({}, Size(), [&](Vec2i at) {
        std::array<const FloorPatch*, 4> around{};
        std::ranges::transform(kSides, around.begin(), [&](Vec2i side) { return patchBeyond(at, side); });
        for (const FloorPatch* patch : around) {
            if (patch && std::ranges::count(around, patch) > 1) spread[at].patch = patch;
        }
    });
    _cells = std::move(spread);
}

}  // namespace keyhole::engine
