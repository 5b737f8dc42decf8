#pragma once

#include "engine/engine.h"
#include "engine/widgets/rect.h"

namespace keyhole::ui {

/// Boxes on the screen, moved apart and out of the way.
struct Spreading {
    engine::Rect room;                   ///< Every box stays inside it.
    std::vector<engine::Rect> inTheWay;  ///< What no box may cover.
    float gap = 0;                       ///< Kept between a box and what it must not cover.
    float stickiness = 0;                ///< How much further a box may stay at its last move than go elsewhere.
};

/// Moves each box as little as it can, in order, so that it covers neither what is in the way nor the boxes before it.
/// A box that finds no free place takes the one where it covers least. `lastMoves` holds each box's move of the frame
/// before, or nothing; gives each box's move.
std::vector<Vec2> SpreadOut(const Spreading& spreading, const std::vector<engine::Rect>& boxes,
                            const std::vector<Vec2>& lastMoves);

}  // namespace keyhole::ui
