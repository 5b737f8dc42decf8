/*
 * Lists the audio settings' fields for a visitor and loads an audio source from one sound unit.
 */
#include "core/audio/audio_settings.h"

namespace keyhole::core {

void AudioSourceUnit::Fields(engine::FieldVisitor& field) {
    field("Type", Type);
    field("Clip", Clip);
    field("Volume", Volume);
}

engine::AudioClip* AudioSourceUnit::RandomClip() const {
    return Clip.empty() ? nullptr : Clip[Random::Index(Clip.size())].Get();
}

// Draws anew at every call; without clips the source's clip becomes null.
void AudioSourceUnit::LoadOn(engine::AudioSource& source) const {
    source.clip = RandomClip();
    source.volume = Volume;
}

void AudioClipInfo::Fields(engine::FieldVisitor& field) {
    field("clip", clip);
    field("volume", volume);
}

}  // namespace keyhole::core
