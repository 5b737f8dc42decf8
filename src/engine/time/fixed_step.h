#pragma once

#include "engine/scene/system.h"
#include "engine/time/time.h"

namespace keyhole::engine {

/// The length of the world's fixed step, which slow motion shortens to keep physics smooth.
class FixedStep : public System {
public:
    float Seconds() const { return _seconds; }
    /// Never so short that a frame would need steps without end.
    void SetSeconds(float seconds) { _seconds = seconds > kShortest ? seconds : kShortest; }

private:
    static constexpr float kShortest = 0.0005f;

    float _seconds = kFixedStep;
};

}  // namespace keyhole::engine
