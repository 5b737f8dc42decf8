/*
 * Gives a seeker, frame by frame, a point to walk to or a heading to turn to. Next works on one
 * room at a time, the one in _room: ChooseRoom picks it by length of path, and it is marked in
 * _searched once the turn there is done. The rooms are kept once found, so one object serves one
 * floor plan.
 */
#include "drive/autoplay/room_search.h"

#include "engine/level/floor_plan.h"
#include "engine/navigation/nav_mesh.h"

namespace keyhole::drive {

using engine::FloorPlan, engine::NavMesh;

namespace {

/// It counts a room as seen once it has stood in its middle and turned this far round.
constexpr float kLookRound = 330;
constexpr float kInTheMiddle = 1.2f;

}  // namespace

RoomSearch::Step RoomSearch::Next(const FloorPlan& plan, Vec3 position, float yaw) {
    if (_middles.empty()) FindRooms(plan);
    if (_room < 0) {
        ChooseRoom(position);
        // When every room it can reach is seen, it starts again.
        if (_room < 0) {
            _searched.assign(_searched.size(), false);
            ChooseRoom(position);
        }
        if (_room < 0) return {position, {}};
        _lookedRound = 0;
    }
    const Vec3 middle = _middles[_room];
    if (glm::distance(engine::Flat(position), engine::Flat(middle)) > kInTheMiddle && _lookedRound == 0) {
        _lastYaw = yaw;
        return {middle, {}};
    }
    // The tiny addend makes the sum nonzero from the first frame of looking, so being pushed off
    // the middle no longer sends it walking again.
    _lookedRound += std::abs(engine::DeltaAngle(_lastYaw, yaw)) + std::numeric_limits<float>::min();
    _lastYaw = yaw;
    if (_lookedRound >= kLookRound) {
        _searched[_room] = true;
        _room = -1;
    }
    return {position, yaw + 90};
}

void RoomSearch::ChooseRoom(Vec3 position) {
    float nearest = std::numeric_limits<float>::max();
    for (int room = 0; room < std::ssize(_middles); ++room) {
        if (_searched[room]) continue;
        const engine::NavPath path = NavMesh::FindPath(position, _middles[room]);
        // A room without a complete path stays unmarked and is passed over.
        if (!path.isComplete || path.Length() >= nearest) continue;
        nearest = path.Length();
        _room = room;
    }
}

void RoomSearch::FindRooms(const FloorPlan& plan) {
    std::vector<Vec2> sums(plan.RoomCount(), Vec2(0));
    std::vector<int> counts(plan.RoomCount(), 0);
    const auto eachFloorCell = [&plan](const auto& visit) {
        for (int z = 0; z < plan.Size().y; ++z) {
            for (int x = 0; x < plan.Size().x; ++x) {
                const FloorPlan::Cell& cell = plan[{x, z}];
                if (cell.kind == FloorPlan::Kind::Floor && cell.room >= 0 && !cell.IsTaken())
                    visit(cell.room, Vec2(x, z));
            }
        }
    };
    eachFloorCell([&](int room, Vec2 at) {
        sums[room] += at;
        ++counts[room];
    });
    // The free cell nearest each room's centre of mass.
    std::vector<std::optional<Vec2>> middles(plan.RoomCount());
    // Needs the finished sums. With free cells only at x = 0 and x = 2 the centre is 1, which is
    // no free cell; both are equally near, and the one visited first stays.
    eachFloorCell([&](int room, Vec2 at) {
        const Vec2 centre = sums[room] / static_cast<float>(counts[room]);
        if (!middles[room] || glm::distance(at, centre) < glm::distance(*middles[room], centre)) middles[room] = at;
    });
    for (const auto& middle : middles) {
        // A room with no free cell gets no entry, so these indices can differ from the plan's room
        // numbers.
        if (middle) _middles.push_back(plan.ToWorld(*middle + Vec2(0.5f)));
    }
    _searched.assign(_middles.size(), false);
}

}  // namespace keyhole::drive
