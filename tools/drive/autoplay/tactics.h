#pragma once

#include "drive/autoplay/knowledge.h"
#include "drive/autoplay/room_search.h"

namespace keyhole::drive {

/// What the test player wants to do in this frame.
struct Intent {
    Vec3 walk{0};               ///< A direction, or zero to stand.
    std::optional<Vec3> watch;  ///< By default it looks where it walks.
};

/// Decides where the test player goes, from what it knows and the level's floor.
class Tactics {
public:
    Intent Decide(const characters::Player& player, const flow::GameplayLevelInfo& level, const Knowledge& known);

private:
    Intent Seek(const characters::Player& player, const flow::GameplayLevelInfo& level, const Knowledge& known);
    Intent Hide(const Knowledge& known);
    void TakeABreather();
    void ChooseErrand(const Knowledge& known);
    void ChoosePrey(const Knowledge& known);
    std::optional<Intent> PassDoor(const Knowledge::Door& door) const;
    Vec3 WayTo(Vec3 goal) const;
    Vec3 Unstick(Vec3 walk);

    Vec3 _position{0};
    float _nextChoice = 0;
    float _restingUntil = 0;
    Vec3 _goal{0};
    Ref<const mechanics::RepairItem> _task;  ///< None while it only runs.
    std::optional<Knowledge::Prey> _prey;    ///< Where it last knew its prey to be.
    RoomSearch _search;
    Vec3 _lastProgress{0};
    float _stuckFor = 0;
};

}  // namespace keyhole::drive
