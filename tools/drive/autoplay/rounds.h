#pragma once

#include "characters/units/unit_role.h"
#include "drive/autoplay/conduct.h"
#include "drive/driver.h"

namespace keyhole::drive {

constexpr int kLevelsInChapter = 5;

struct RoundPlan {
    int level = 1;  ///< Five to a chapter, from 1.
    characters::UnitRole role = characters::UnitRole::Victim;
    std::uint64_t seed = 1;
    bool standsStill = false;
    std::function<void(Driver&)> eachFrame;
    bool seen = false;  ///< The test player knows only what the screen shows.
};

struct RoundReport {
    bool Won() const { return outcome == "Victory"; }

    std::string outcome;  ///< The state that the round ended in.
    float seconds = 0;
    int tasksDone = 0;
    int errors = 0;
    Conduct conduct;
};

/// Writes the saved state of someone who has done the tutorial and come as far as that level. Call it before the
/// driver's first frame.
void SaveProgressUpTo(int level);

/// Starts a game of its own, enters the level from the lobby, declines the power-up, and lets the test player play.
RoundReport PlayRound(const RoundPlan& plan, DriverOptions options = {});

}  // namespace keyhole::drive
