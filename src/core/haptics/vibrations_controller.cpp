/*
 * Passes pulses from the event channel to the platform's haptics, at a limited rate. Inject must
 * come before Initialize, which uses the channel.
 */
#include "core/haptics/vibrations_controller.h"

namespace keyhole::core {

namespace {

constexpr float kMinDelayBetweenVibrations = 0.2f;

engine::Haptics& GetHaptics() {
    return engine::GetWorld().Use<engine::Haptics>();
}

}  // namespace

void VibrationsController::Initialize() {
    _disposable = _events->Vibrate.Subscribe([this](HapticType type) { Vibrate(type); });
}

void VibrationsController::Vibrate(HapticType type) {
    // A dropped request does not extend the wait: of requests at 1.0, 1.1 and 1.3, the second is
    // dropped and the third plays.
    if (Time::Now() <= _lastPlayedTime + kMinDelayBetweenVibrations) return;
    _lastPlayedTime = Time::Now();
    GetHaptics().Play(type);
}

void VibrationsController::SetState(bool isOn) {
    GetHaptics().enabled = isOn;
}

}  // namespace keyhole::core
