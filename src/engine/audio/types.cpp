/*
 * Adds the audio listener and source to the type registry.
 */
#include "engine/types.h"

#include "engine/audio/audio_source.h"

namespace keyhole::engine {

void AddAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioSource>();
}

}  // namespace keyhole::engine
