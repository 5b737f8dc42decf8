#pragma once

#include "engine/engine.h"

namespace keyhole::drive {

/// Something on the screen that a player reads or touches, in pixels from the bottom left.
struct Box {
    void Fields(engine::FieldVisitor& field);

    std::string name;
    std::optional<std::string> text;  ///< Only for a text.
    std::vector<int> rect;            ///< Left, bottom, width, height.
    std::string within;               ///< The box that holds it; empty at the top.
};

/// The controls that a touch would reach, the texts drawn readable, the target arrows and the round's fixed widgets,
/// in drawing order.
std::vector<Box> FindBoxes();

}  // namespace keyhole::drive
