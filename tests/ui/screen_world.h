#pragma once

#include "app/types.h"
#include "core/audio/audio_controller.h"
#include "core/haptics/vibrations_event_channel.h"
#include "mechanics/pickups/consumables_events_channel.h"
#include "meta/ads/ads_events.h"
#include "support/touch_world.h"

namespace keyhole::test {

/// A touch world with the sound and the channels that screens need.
struct ScreenWorld : TouchWorld {
    ScreenWorld() : TouchWorld(app::GameTypes()) {
        world.Services().Single<mechanics::ConsumablesEventsChannel>();
        counting = vibrations.Vibrate.Subscribe([this](core::HapticType) { ++pulses; });
        Load("[main/audio]");
        Get<core::AudioController>("Audio").Initialize();
    }

    /// The tests' own Run hides the world's.
    void Wait(float seconds) { Run(seconds); }

    meta::AdsEvents& ads = world.Services().Single<meta::AdsEvents>();
    core::VibrationsEventChannel& vibrations = world.Services().Single<core::VibrationsEventChannel>();
    int pulses = 0;
    Subscription counting;
};

}  // namespace keyhole::test
