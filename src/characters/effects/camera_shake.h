#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

/// Shakes the virtual camera beside it for a moment, through its CameraNoise.
class CameraShake : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void TurnOn();
    void TurnOff() { SetGains(0, 0); }

    float amplitude = 2;
    float frequency = 9;
    float duration = 0.25f;

private:
    void OnFrame() override;
    void SetGains(float amplitudeGain, float frequencyGain);

    Tween _stop;
};

}  // namespace keyhole::characters
