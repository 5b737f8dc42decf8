/*
 * Turns a recipe into finished samples. Arranger places each voice's notes, MixVoices renders them
 * and adds them into one mono track, and PlayInRoom runs that track through one room per channel.
 * Synthesise makes two such passes, the first to measure the gain and the second to write the
 * samples. Both passes must produce the same sound for the gain to fit.
 */
#include "engine/audio/synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/audio/synth/note.h"
#include "engine/audio/synth/room.h"

namespace keyhole::engine::synth {
namespace {

constexpr float kQuietestScatter = 0.35f;
constexpr float kEndFadeShare = 0.12f;
constexpr size_t kLoudnessWindow = kSampleRate / 10;

/// Lays the notes of a recipe's voices out in time.
class Arranger {
public:
    explicit Arranger(const Recipe& recipe)
        : _recipe(recipe), _beat(60 / recipe.tempo), _random(static_cast<uint32_t>(recipe.seed)) {}

    std::vector<Note> Arrange(const Voice& voice) {
        std::vector<Note> notes;
        // Positions here are in beats; MakeNote turns them into seconds.
        const float end = voice.until > 0 ? voice.until : _recipe.length;
        const float patternLength = static_cast<float>(voice.patternSteps) * voice.step;
        // Without an interval, a looping recipe repeats the pattern back to back; otherwise the
        // voice plays once per entry in `at`.
        const float period = voice.every > 0 ? voice.every : _recipe.loop ? patternLength : 0;
        for (const float first : voice.at) {
            // From 0 to 16 with a period of 4 this gives 4 repeats, the last at 12. The small
            // subtraction stops a rounding error from adding a fifth.
            const int repeats = period > 0 ? static_cast<int>(std::ceil((end - first) / period - 1e-3f)) : 1;
            // Scatter replaces the regular repeats with that many random places.
            for (int i = 0; i < (voice.scatter > 0 ? voice.scatter : repeats); ++i) {
                const float start = voice.scatter > 0 ? Between(first, end) : first + static_cast<float>(i) * period;
                // The fade runs from first to end: with a fade of 0.5, a start halfway gets 0.75
                // of the gain.
                float gain = voice.gain * std::lerp(1.f, voice.fade, (start - first) / std::max(end - first, 1e-3f));
                if (voice.scatter > 0) gain *= Between(kQuietestScatter, 1);
                Add(notes, voice, start, gain);
            }
        }
        return notes;
    }

private:
    void Add(std::vector<Note>& notes, const Voice& voice, float start, float gain) {
        // Held for 0 beats, the note takes its length from the voice, or else lasts as long as the
        // clip allows.
        if (voice.pattern.empty()) notes.push_back(MakeNote(voice, start, 0, gain));
        for (const PatternNote& entry : voice.pattern) {
            notes.push_back(MakeNote(voice, start + static_cast<float>(entry.step) * voice.step,
                                     static_cast<float>(entry.steps) * voice.step, gain));
            // An entry of 440 over a first stop of 220 doubles the scale. The voice must have at
            // least one pitch stop here.
            if (entry.pitch) notes.back().pitchScale *= *entry.pitch / voice.pitch.stops.front();
        }
    }

    Note MakeNote(const Voice& voice, float start, float heldBeats, float gain) {
        // In semitones, so 12 doubles the pitch. The filters take the same scale and move along
        // with the notes.
        const float scale = std::exp2((_recipe.transpose + Between(-voice.spread, voice.spread)) / 12);
        Note note{.start = start * _beat, .gain = gain, .pitchScale = scale, .filterScale = scale};
        note.seed = static_cast<uint32_t>(_random());
        // The first that is set wins: a length in beats, a decay in seconds, then the steps held
        // in the pattern.
        if (voice.length > 0) {
            note.length = voice.length * _beat;
        } else if (voice.decay > 0) {
            note.length = voice.attack + voice.decay;
        } else if (heldBeats > 0) {
            note.length = heldBeats * _beat;
        } else {
            note.isDrone = _recipe.loop;
            // In a 10-second clip, a note from second 2 with a release of 1 gets 7 seconds, and
            // its release ends with the clip. A drone lasts the whole loop wherever it starts.
            note.length = _recipe.Seconds() - (_recipe.loop ? 0 : note.start + voice.release);
        }
        // RenderNote divides by the length, which may come out at 0 or below for a note that
        // starts near the end.
        note.length = std::max(note.length, 1e-3f);
        return note;
    }

    float Between(float low, float high) {
        return std::lerp(low, high, static_cast<float>(_random()) / static_cast<float>(_random.max()));
    }

    const Recipe& _recipe;
    float _beat;
    // One generator serves all voices in turn, so a seed repeats the same clip, and an added or
    // removed draw shifts the values of later notes.
    std::mt19937 _random;
};

std::vector<float> MixVoices(const Recipe& recipe) {
    // At least one sample, because the wrapping below takes a remainder by the size.
    std::vector<float> mix(std::max<size_t>(1, std::lround(recipe.Seconds() * kSampleRate)));
    Arranger arranger(recipe);
    for (const Voice& voice : recipe.voices) {
        for (const Note& note : arranger.Arrange(voice)) {
            auto place = static_cast<size_t>(note.start * kSampleRate);
            for (const float sample : RenderNote(voice, note)) {
                if (place >= mix.size() && !recipe.loop) break;
                // In a loop, whatever rings past the end is added to the start; other clips cut it
                // off.
                if (place >= mix.size()) place %= mix.size();
                mix[place++] += sample;
            }
        }
    }
    return mix;
}

/// Hands each interleaved sample to `take`, with the room mixed in and the end faded.
template <class Take>
void PlayInRoom(const Recipe& recipe, const std::vector<float>& dry, const Take& take) {
    const auto channels = static_cast<size_t>(recipe.Channels());
    // Built afresh on each call, so nothing left ringing in one pass reaches the next.
    std::vector<Room> rooms;
    for (size_t channel = 0; channel < channels; ++channel) {
        Room& room = rooms.emplace_back(recipe.room, recipe.roomTime, channel);
        // A loop starts with what its own end left ringing.
        const auto ringing = recipe.loop ? static_cast<size_t>(2 * recipe.roomTime * kSampleRate) : 0;
        // Feeds the last samples of the track, oldest first, and discards the output. A loop
        // shorter than the ringing is repeated: a, b, c with 5 to feed gives b, c, a, b, c.
        for (size_t left = ringing; left > 0; --left) room.Next(dry.rbegin()[(left - 1) % dry.size()]);
    }
    size_t left = dry.size() * channels;
    // A 10-second clip fades over its last 1.2 seconds, down to exactly 0 at the final sample.
    const auto fading = recipe.loop ? 0 : static_cast<size_t>(kEndFadeShare * static_cast<float>(left));
    for (const float sample : dry) {
        for (Room& room : rooms) {
            const float fade = --left < fading ? static_cast<float>(left) / static_cast<float>(fading) : 1;
            take(room.Next(sample) * fade);
        }
    }
}

float NormalisingGain(const Recipe& recipe, const std::vector<float>& dry) {
    // A ring of the latest squares, with power as their running sum. A clip shorter than the
    // window shrinks it, so that empty slots don't lower the mean.
    std::vector<float> window(std::min(kLoudnessWindow, dry.size() * recipe.Channels()));
    auto oldest = window.begin();
    // In double, as a float would gather rounding errors over the many additions and subtractions.
    double power = 0;
    double mostPower = 0;
    float peak = 0;
    PlayInRoom(recipe, dry, [&](float sample) {
        power += sample * sample - *oldest;
        *oldest = sample * sample;
        if (++oldest == window.end()) oldest = window.begin();
        mostPower = std::max(mostPower, power);
        peak = std::max(peak, std::abs(sample));
    });
    // A silent clip would otherwise divide by zero.
    if (peak == 0) return 1;
    const auto loudness = static_cast<float>(std::sqrt(mostPower / static_cast<double>(window.size())));
    // The lower gain wins: a clip is raised to the wanted loudness only as far as its highest peak
    // allows.
    return std::min(kLoudness / loudness, kPeakLevel / peak);
}

}  // namespace

template <class Sample>
std::vector<Sample> Synthesise(const Recipe& recipe) {
    // Floats span 1, 16-bit samples 32767.
    constexpr float kFullScale = std::is_integral_v<Sample> ? std::numeric_limits<Sample>::max() : 1;
    const std::vector<float> dry = MixVoices(recipe);
    // It is played twice, as keeping a piece of music in floats until its loudness is known takes many megabytes.
    const float gain = NormalisingGain(recipe, dry) * kFullScale;
    std::vector<Sample> samples;
    samples.reserve(dry.size() * recipe.Channels());
    PlayInRoom(recipe, dry, [&](float sample) { samples.push_back(static_cast<Sample>(sample * gain)); });
    return samples;
}

// The template's body is in this source file, so other sources can link only to the sample types
// instantiated here.
template std::vector<float> Synthesise(const Recipe& recipe);
template std::vector<std::int16_t> Synthesise(const Recipe& recipe);

}  // namespace keyhole::engine::synth
