#pragma once

namespace keyhole::flow {

enum class LevelKeyInfo {
    None,
    Picked,    ///< Won in this round.
    Received,  ///< Won earlier.
};

/// What a result screen shows of the round.
struct ConfigureResultData {
    int TotalTasksCount = 0;
    bool HasAdditionalGoal = false;
    bool HasKeysOnGround = false;
    LevelKeyInfo RoleKeyInfo = LevelKeyInfo::None;
    LevelKeyInfo AdditionalGoalKeyInfo = LevelKeyInfo::None;  ///< Or the first key on the ground.
    LevelKeyInfo AdditionalGoalSecondKeyInfo = LevelKeyInfo::None;
};

}  // namespace keyhole::flow
