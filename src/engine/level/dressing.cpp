/*
 * Works out the props that nobody placed by hand: lamps for the rooms, windows and decor for bare
 * walls, and litter for free floor. Run hangs the lamps room by room, then goes over the cells
 * once for walls and litter. All of it ends in Deal, which takes the models of a list in turn. A
 * Dresser serves for one Run, which moves its props out.
 */
#include "engine/level/furnishing.h"
#include "engine/math/random.h"

namespace keyhole::engine {

namespace {

constexpr int kShortestDecoratedWall = 3;
constexpr int kWidestClearance = 3;
constexpr float kLitterStray = 0.25f;

class Dresser {
public:
    explicit Dresser(const FloorPlan& plan) : _plan(plan) {}

    std::vector<Prop> Run() {
        for (int room = 0; room < _plan.RoomCount(); ++room) HangLamps(room);
        ForEachCell({}, _plan.Size(), [this](Vec2i at) {
            for (int quarter = 0; quarter < 4; ++quarter) DecorateWall(at, quarter);
            DropLitter(at);
        });
        return std::move(_props);
    }

private:
    void Deal(const ModelList& list, Vec3 position, float yaw) {
        // The count belongs to the list's address, so rooms that share a style share its turn:
        // three models go 0, 1, 2, 0. An empty list adds nothing, and the remainder is never taken
        // by zero.
        if (!list.models.empty()) _props.push_back({list.models[_dealt[&list]++ % list.models.size()], position, yaw});
    }

    /// How many cells of the room lie all round a corner of cells.
    int Clearance(Vec2i corner, int room) const {
        // A reach of 1 tests the 2 by 2 cells around the corner, a reach of 2 the 4 by 4. The
        // result is the last reach that lay wholly in the room, so 0 means the corner touches
        // something else.
        for (int reach = 1; reach <= kWidestClearance; ++reach) {
            bool isClear = true;
            ForEachCell(corner - reach, Vec2i(2 * reach), [&](Vec2i at) { isClear &= _plan[at].room == room; });
            if (!isClear) return reach - 1;
        }
        return kWidestClearance;
    }

    /// In even rows over the room's outline, then wherever those leave it dark.
    void HangLamps(int room) {
        std::vector<Vec2i> cells;
        ForEachCell({}, _plan.Size(), [&](Vec2i at) {
            if (_plan[at].room == room) cells.push_back(at);
        });
        const RoomStyle& style = *_plan[cells.front()].style;
        Vec2i low = cells.front();
        Vec2i high = low;
        for (const Vec2i& at : cells) low = glm::min(low, at), high = glm::max(high, at);
        const Vec2 extent = high - low + 1;

        std::vector<Vec2> lamps;
        // An extent of 12 with a spacing of 4 gives 3 lamps, in the middles of equal thirds: 2, 6
        // and 10 from the low side. A narrow room still gets one slot.
        const Vec2i count = glm::max(Vec2i(glm::round(extent / style.lampSpacing)), 1);
        ForEachCell({}, count, [&](Vec2i slot) {
            const Vec2 point = Vec2(low) + extent * (Vec2(slot) + 0.5f) / Vec2(count);
            // The outline of a room with a bent shape also covers walls and other rooms, so slots
            // there are dropped.
            if (Clearance(glm::round(point), room) > 0) lamps.push_back(point);
        });
        // The most open corners come first, and lamps added here count as near for the corners
        // after them, so the gaps fill without crowding.
        for (int clearance = kWidestClearance; clearance > 0; --clearance) {
            for (const Vec2i& at : cells) {
                const auto isNear = [&](Vec2 lamp) { return glm::distance(lamp, Vec2(at)) < style.lampSpacing * 0.9f; };
                if (std::ranges::none_of(lamps, isNear) && Clearance(at, room) == clearance) lamps.emplace_back(at);
            }
        }
        for (const Vec2& point : lamps)
            Deal(style.lamps, _plan.ToWorld(point) + kUp * style.height, extent.x < extent.y ? 90 : 0);
    }

    /// Does the whole stretch of bare wall that begins behind this cell, if one does.
    void DecorateWall(Vec2i start, int quarter) {
        const Vec2i& facing = kSides[quarter];
        const Vec2i& along = kSides[(quarter + 1) % 4];
        const auto isBare = [&](Vec2i at) {
            const FloorPlan::Cell& cell = _plan[at];
            return cell.room >= 0 && (!cell.IsTaken() || cell.entry->isLow) && !_plan[at - facing].IsOpen();
        };
        // Only the first cell of a stretch goes on, so a stretch is dressed once.
        if (!isBare(start) || isBare(start - along)) return;
        int length = 1;
        while (isBare(start + along * length)) ++length;
        if (length < kShortestDecoratedWall) return;

        const RoomStyle& style = *_plan[start].style;
        const int count = std::max(1, static_cast<int>(length / style.decorSpacing));
        for (int i = 0; i < count; ++i) {
            // Spreads the pieces evenly about the stretch's middle: 2 pieces on 7 cells stand 1.25
            // and 4.75 cells from the centre of the first.
            const Vec2 point = Vec2(start) + 0.5f + Vec2(along) * (length * (i + 0.5f) / count - 0.5f);
            bool looksOut = !style.windows.models.empty();
            // Walks from the wall outward through the plan; a single open cell on the way means
            // that no window belongs here.
            for (Vec2i at = Vec2i(point) - facing; at == glm::clamp(at, Vec2i(0), _plan.Size()); at -= facing)
                looksOut &= !_plan[at].IsOpen();
            Deal(looksOut ? style.windows : style.decor, _plan.ToWorld(point - Vec2(facing) * 0.5f), 90.0f * quarter);
        }
    }

    void DropLitter(Vec2i at) {
        const FloorPlan::Cell& cell = _plan[at];
        // The random draw comes last, so cells that can't take litter use none up.
        if (cell.room < 0 || cell.IsTaken() || cell.patch || _random.Value() >= cell.style->litterChance) return;
        const Vec2 point = Vec2(at) + 0.5f + _random.InsideUnitCircle() * kLitterStray;
        Deal(cell.style->litter, _plan.ToWorld(point), _random.Range(0.0f, 360.0f));
    }

    const FloorPlan& _plan;
    std::map<const ModelList*, std::size_t> _dealt;
    RandomSource _random;
    std::vector<Prop> _props;
};

}  // namespace

std::vector<Prop> Dress(const FloorPlan& plan) {
    return Dresser(plan).Run();
}

}  // namespace keyhole::engine
