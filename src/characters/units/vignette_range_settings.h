#pragma once

#include "core/values/ranges.h"
#include "engine/engine.h"

namespace keyhole::characters {

/// How the screen's edge darkens for one kind of danger.
struct VignetteRangeSettings {
    void Fields(engine::FieldVisitor& field) {
        field("color", color);
        field("intensity", intensity);
    }

    Color color;
    core::FloatRange intensity;
};

}  // namespace keyhole::characters
