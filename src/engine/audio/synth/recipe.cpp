#include "engine/audio/synth/recipe.h"

#include <algorithm>
#include <cmath>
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
        const float end = voice.until > 0 ? voice.until : _recipe.length;
        const float patternLength = static_cast<float>(voice.patternSteps) * voice.step;
        const float period = voice.every > 0 ? voice.every : _recipe.loop ? patternLength : 0;
        for (const float first : voice.at) {
            const int repeats = period > 0 ? static_cast<int>(std::ceil((end - first) / period - 1e-3f)) : 1;
            for (int i = 0; i < (voice.scatter > 0 ? voice.scatter : repeats); ++i) {
                const float start = voice.scatter > 0 ? Between(first, end) : first + static_cast<float>(i) * period;
                float gain = voice.gain * std::lerp(1.f, voice.fade, (start - first) / std::max(end - first, 1e-3f));
                if (voice.scatter > 0) gain *= Between(kQuietestScatter, 1);
                Add(notes, voice, start, gain);
            }
        }
        return notes;
    }

private:
    void Add(std::vector<Note>& notes, const Voice& voice, float start, float gain) {
        if (voice.pattern.empty()) notes.push_back(MakeNote(voice, start, 0, gain));
        for (const PatternNote& entry : voice.pattern) {
            notes.push_back(MakeNote(voice, start + static_cast<float>(entry.step) * voice.step,
                                     static_cast<float>(entry.steps) * voice.step, gain));
            if (entry.pitch) notes.back().pitchScale *= *entry.pitch / voice.pitch.stops.front();
        }
    }

    Note MakeNote(const Voice& voice, float start, float heldBeats, float gain) {
        const float scale = std::exp2((_recipe.transpose + Between(-voice.spread, voice.spread)) / 12);
        Note note{.start = start * _beat, .gain = gain, .pitchScale = scale, .filterScale = scale};
        note.seed = static_cast<uint32_t>(_random());
        if (voice.length > 0) {
            note.length = voice.length * _beat;
        } else if (voice.decay > 0) {
            note.length = voice.attack + voice.decay;
        } else if (heldBeats > 0) {
            note.length = heldBeats * _beat;
        } else {
            note.isDrone = _recipe.loop;
            note.length = _recipe.Seconds() - (_recipe.loop ? 0 : note.start + voice.release);
        }
        note.length = std::max(note.length, 1e-3f);
        return note;
    }

    float Between(float low, float high) {
        return std::lerp(low, high, static_cast<float>(_random()) / static_cast<float>(_random.max()));
    }

    const Recipe& _recipe;
    float _beat;
    std::mt19937 _random;
};

std::vector<float> MixVoices(const Recipe& recipe) {
    std::vector<float> mix(std::max<size_t>(1, std::lround(recipe.Seconds() * kSampleRate)));
    Arranger arranger(recipe);
    for (const Voice& voice : recipe.voices) {
        for (const Note& note : arranger.Arrange(voice)) {
            auto place = static_cast<size_t>(note.start * kSampleRate);
            for (const float sample : RenderNote(voice, note)) {
                if (place >= mix.size() && !recipe.loop) break;
                if (place >= mix.size()) place %= mix.size();
                mix[place++] += sample;
            }
        }
    }
    return mix;
}

void FadeOut(std::vector<float>& samples) {
    const auto count = static_cast<size_t>(kEndFadeShare * static_cast<float>(samples.size()));
    for (size_t i = 0; i < count; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(count);
}

void Normalise(std::vector<float>& samples) {
    const size_t window = std::min(kLoudnessWindow, samples.size());
    double power = 0;
    double mostPower = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        power += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        mostPower = std::max(mostPower, power);
        peak = std::max(peak, std::abs(samples[i]));
    }
    if (peak == 0) return;
    const auto loudness = static_cast<float>(std::sqrt(mostPower / static_cast<double>(window)));
    const float gain = std::min(kLoudness / loudness, kPeakLevel / peak);
    for (float& sample : samples) sample *= gain;
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
    const std::vector<float> dry = MixVoices(recipe);
    const auto channels = static_cast<size_t>(recipe.Channels());
    std::vector<float> samples(dry.size() * channels);
    for (size_t channel = 0; channel < channels; ++channel) {
        Room room(recipe.room, recipe.roomTime, channel);
        // A loop starts with what its own end left ringing.
        if (recipe.loop) {
            const auto ringing = static_cast<size_t>(2 * recipe.roomTime * kSampleRate);
            for (size_t left = ringing; left > 0; --left) room.Next(dry.rbegin()[(left - 1) % dry.size()]);
        }
        for (size_t i = 0; i < dry.size(); ++i) samples[i * channels + channel] = room.Next(dry[i]);
    }
    if (!recipe.loop) FadeOut(samples);
    Normalise(samples);
    return samples;
}

}  // namespace keyhole::engine::synth
