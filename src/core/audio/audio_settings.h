#pragma once

#include "core/audio/audio_type.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace keyhole::core {

/// One sound kind's clips, of which one is picked each time, and its volume.
struct AudioSourceUnit {
    void Fields(engine::FieldVisitor& field);

    /// None when there are no clips.
    engine::AudioClip* RandomClip() const;
    /// Puts a random clip and the volume on the source.
    void LoadOn(engine::AudioSource& source) const;

    AudioType Type = AudioType::Clicks;
    std::vector<Asset<engine::AudioClip>> Clip;
    float Volume = 0.5f;
};

struct AudioSettings {
    void Fields(engine::FieldVisitor& field) { field("Units", Units); }

    std::vector<AudioSourceUnit> Units;  ///< The first unit of a kind wins.
};

/// One layer of a chapter's music.
struct AudioClipInfo {
    void Fields(engine::FieldVisitor& field);

    Asset<engine::AudioClip> clip;
    float volume = 0;  ///< 0 keeps the volume that the layer had.
};

}  // namespace keyhole::core
