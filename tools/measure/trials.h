#pragma once

#include "measure/timed_game.h"

namespace keyhole::measure {

/// Times are in milliseconds.
struct LevelFigures {
    double simulation = 0;  ///< The median, like `drawing` and `quads`.
    double simulationP99 = 0;
    double drawing = 0;
    double quads = 0;  ///< The drawing, in bare full-screen quads.
    double longestFrame = 0;
    double longestInUsual = 0;  ///< The longest frame over the median one: how much a round stutters.
    double load = 0;            ///< From the touch in the lobby to the end of the first frame that draws the level.
    double megabytes = 0;
};

struct SessionFigures {
    double lobbyReady = 0;  ///< From the start until the lobby stands with all its pictures, at 60 frames a second.
    double longestLobbyFrame = 0;  ///< After the boot screen, while leafing through every chapter.
    double megabytes = 0;
};

/// A game that has loaded no level before enters this one, and the test player hides in it.
LevelFigures MeasureLevel(const Options& options, int level);
/// One game starts, shows every chapter, and enters all these levels in turn.
SessionFigures MeasureSession(const Options& options, std::span<const int> levels);

}  // namespace keyhole::measure
