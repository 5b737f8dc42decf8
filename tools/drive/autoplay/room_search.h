#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class FloorPlan;
}

namespace keyhole::drive {

/// A seeker that sees nobody goes from room to room, nearest first, and looks round in each.
class RoomSearch {
public:
    /// Where to go, and where to look while there.
    struct Step {
        Vec3 goal{0};
        std::optional<float> lookYaw;
    };

    Step Next(const engine::FloorPlan& plan, Vec3 position, float yaw);

private:
    void FindRooms(const engine::FloorPlan& plan);
    void ChooseRoom(Vec3 position);

    std::vector<Vec3> _middles;  ///< Of the rooms that can be walked to.
    std::vector<bool> _searched;
    int _room = -1;
    float _lookedRound = 0;  ///< Degrees turned in the room at hand.
    float _lastYaw = 0;
};

}  // namespace keyhole::drive
