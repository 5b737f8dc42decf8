#pragma once

#include "engine/events/event.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

struct HapticPulse {
    HapticType type;
    float strength;  ///< From 0 to 1.
    int milliseconds;
};

/// Short pulses, which the window passes on to a device that can rumble.
class Haptics : public System {
public:
    void Play(HapticType type);

    bool enabled = true;
    Event<const HapticPulse&> Played;
};

}  // namespace keyhole::engine
