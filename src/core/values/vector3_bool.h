#pragma once

#include "engine/content/fields.h"

namespace keyhole::core {

/// A switch for each axis.
struct Vector3Bool {
    void Fields(engine::FieldVisitor& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }

    bool x = false;
    bool y = false;
    bool z = false;
};

}  // namespace keyhole::core
