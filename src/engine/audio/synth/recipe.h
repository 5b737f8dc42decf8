#pragma once

#include <vector>

#include "engine/audio/synth/voice.h"

namespace keyhole::engine::synth {

/// Everything that makes one clip. The same recipe always gives the same samples.
struct Recipe {
    float Seconds() const { return length * 60 / tempo; }
    int Channels() const { return stereo ? 2 : 1; }

    float length = 1;  ///< In beats.
    float tempo = 60;
    bool loop = false;    ///< What rings past the end wraps round to the start, and patterns repeat.
    bool stereo = false;  ///< A wide room, for music. A stereo clip has no position.
    float room = 0;       ///< How much reverberation is mixed in.
    float roomTime = 1;   ///< Seconds until it has died away.
    float transpose = 0;  ///< Semitones, for pitches and filters alike.
    int seed = 0;
    std::vector<Voice> voices;
};

constexpr float kPeakLevel = 0.89f;
constexpr float kLoudness = 0.22f;

/// Interleaved samples at kSampleRate. Every clip is brought to one loudness (kLoudness over its loudest tenth of a
/// second, less if it would pass kPeakLevel), so that volumes compare. A sample is a float or a std::int16_t.
template <class Sample = float>
std::vector<Sample> Synthesise(const Recipe& recipe);

}  // namespace keyhole::engine::synth
