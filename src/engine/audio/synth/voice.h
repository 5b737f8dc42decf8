#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace keyhole::engine::synth {

constexpr int kSampleRate = 44100;

/// The first five are plain oscillators; the rest are stacks of partials that die away like the thing they are named
/// for.
enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell, Mallet, Metal, Pluck, Organ };

/// A frequency that slides evenly, in octaves, through its stops while a note sounds.
struct Glide {
    std::vector<float> stops;

    explicit operator bool() const { return !stops.empty(); }
    float At(float progress) const;
};

struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One entry of a pattern: a note, a chord or a bare hit, held for some steps.
struct PatternNote {
    int step = 0;
    int steps = 1;
    std::optional<float> pitch;  ///< None plays the voice's own pitch.
};

/// One line of a recipe: what sounds, and when. `at`, `length`, `every`, `until` and `step` count beats, which are
/// seconds unless the recipe sets a tempo; the envelope counts seconds. docs/content.md describes the text form.
struct Voice {
    /// Throws std::invalid_argument, naming the word that is wrong.
    static Voice Parse(std::string_view text);

    Wave wave = Wave::Sine;
    Glide pitch{{440}};
    float gain = 1;
    float detune = 0;  ///< Semitones between the voice and its double; 0 has no double.
    float drive = 0;
    Wobble vibrato;  ///< Hertz and semitones.
    Wobble tremolo;  ///< Hertz and share of the level.
    Wobble fm;       ///< Ratio to the pitch and index; the index follows the envelope.

    Glide low, high, band;
    float q = 0.7f;

    float attack = 0.002f;
    float decay = 0;  ///< Until it is inaudible; 0 holds the level.
    float release = 0.02f;
    float length = 0;  ///< 0 takes the pattern's steps, else the decay, else the rest of the clip.

    std::vector<float> at{0};
    float every = 0;
    float until = 0;   ///< Ends repeats and scattering; 0 is the end of the clip.
    int scatter = 0;   ///< This many notes at random times and levels.
    float spread = 0;  ///< Each note is off pitch by up to this many semitones.
    float fade = 1;    ///< The level that repeated or scattered notes have reached at their end.

    float step = 1;
    int patternSteps = 0;
    std::vector<PatternNote> pattern;
};

}  // namespace keyhole::engine::synth
