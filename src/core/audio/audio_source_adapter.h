#pragma once

#include "core/audio/audio_settings.h"

namespace keyhole::core {

/// Gives the audio source beside it the clip and volume of a sound kind.
class AudioSourceAdapter : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    AudioType Type = AudioType::Clicks;
    Ref<engine::AudioSource> source;
    bool playOnStart = false;

private:
    void OnStart() override;
};

}  // namespace keyhole::core
