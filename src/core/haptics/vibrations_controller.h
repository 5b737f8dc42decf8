#pragma once

#include "core/haptics/vibrations_event_channel.h"

namespace keyhole::core {

/// Plays haptic pulses, and drops one that would follow the last too closely.
class VibrationsController {
public:
    void Inject(engine::Injector& inject) { inject(_events); }
    void Initialize();
    void Dispose() { _disposable.Dispose(); }

    void Vibrate(HapticType type);
    void SetState(bool isOn);

private:
    VibrationsEventChannel* _events = nullptr;
    float _lastPlayedTime = 0;
    Subscription _disposable;
};

}  // namespace keyhole::core
