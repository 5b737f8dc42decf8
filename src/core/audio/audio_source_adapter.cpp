/*
 * Fills an audio source from the settings of its sound kind at start, then plays it if asked.
 */
#include "core/audio/audio_source_adapter.h"

#include "core/audio/audio_controller.h"

namespace keyhole::core {

void AudioSourceAdapter::Fields(engine::FieldVisitor& field) {
    field("Type", Type);
    field("source", source);
    field("playOnStart", playOnStart);
}

void AudioSourceAdapter::OnStart() {
    if (!source) source = GetComponent<engine::AudioSource>();
    // A kind without a unit leaves the source's own clip and volume.
    if (const AudioSourceUnit* unit = AudioController::Instance->GetSettingUnit(Type)) unit->LoadOn(*source);
    if (playOnStart) source->Play();
}

}  // namespace keyhole::core
