#pragma once

#include "characters/player/player.h"
#include "flow/levels/gameplay_level_info.h"

namespace keyhole::drive {

/// What the test player wants to do in this frame.
struct Intent {
    Vec3 walk{0};               ///< A direction, or zero to stand.
    std::optional<Vec3> watch;  ///< By default it looks where it walks.
};

/// Decides where the test player goes. It only reads the level.
class Tactics {
public:
    Intent Decide(const characters::Player& player, const flow::GameplayLevelInfo& level);

private:
    Intent Seek(const flow::GameplayLevelInfo& level);
    Intent Hide(const flow::GameplayLevelInfo& level, bool hasKey);
    void TakeABreather();
    void ChooseErrand(const flow::GameplayLevelInfo& level, bool hasKey);
    std::optional<Intent> PassDoor(const flow::GameplayLevelInfo& level) const;
    Vec3 WayTo(Vec3 goal) const;
    Vec3 Unstick(Vec3 walk);

    Vec3 _position{0};
    float _nextChoice = 0;
    Vec3 _goal{0};
    Ref<const mechanics::RepairItem> _task;  ///< None while it only runs.
    Ref<const characters::Unit> _prey;
    Vec3 _lastProgress{0};
    float _stuckFor = 0;
};

}  // namespace keyhole::drive
