#include "characters/effects/camera_shake.h"

#include "engine/platform/input.h"
#include "engine/render/cameras/virtual_camera.h"

namespace keyhole::characters {

void CameraShake::Fields(engine::FieldVisitor& field) {
    field("amplitude", amplitude);
    field("frequency", frequency);
    field("duration", duration);
}

void CameraShake::TurnOn() {
    SetGains(amplitude, frequency);
    _stop.Kill();
    // The last catch of a round is followed by the killing of all tweens, and the view must still come to rest.
    _stop = tween::After(this, duration, [this] { TurnOff(); }).OutliveKillAll();
}

void CameraShake::OnFrame() {
    if (engine::GetInput().WasPressed(engine::Key::Up)) TurnOn();
}

void CameraShake::SetGains(float amplitudeGain, float frequencyGain) {
    Ref(GetComponent<engine::CameraNoise>())->SetGains(amplitudeGain, frequencyGain);
}

}  // namespace keyhole::characters
