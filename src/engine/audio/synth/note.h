#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/voice.h"

namespace keyhole::engine::synth {

/// One sounding of a voice.
struct Note {
    float start = 0;   ///< Seconds into the clip.
    float length = 0;  ///< Seconds before the release.
    float gain = 1;
    float pitchScale = 1;
    float filterScale = 1;
    /// Sounds all through a loop: its frequencies are rounded to whole cycles and its end is blended into its start.
    bool isDrone = false;
    uint32_t seed = 1;
};

/// The note's samples, from silence to silence.
std::vector<float> RenderNote(const Voice& voice, const Note& note);

}  // namespace keyhole::engine::synth
