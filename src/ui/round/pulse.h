#pragma once

#include "engine/engine.h"

namespace keyhole::ui {

/// The quick swell of a counter whose value has changed.
inline Tween Pulse(engine::Transform& text) {
    constexpr float kLargest = 1.5f;
    constexpr float kHalfSeconds = 0.05f;
    return tween::Sequence(&text)
        .Append(tween::Scale(text, kLargest, kHalfSeconds))
        .Append(tween::Scale(text, 1, kHalfSeconds));
}

}  // namespace keyhole::ui
