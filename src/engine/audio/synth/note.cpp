/*
 * Renders one note of a voice into mono samples. Each sample passes from the oscillator, with an
 * optional detuned twin, through drive and the low, high and band filters, and is then scaled by
 * ramp, decay, tremolo and gain. Pitch and filter settings are refreshed once per control block,
 * while oscillators and filters carry their state from sample to sample. A drone is shaped so that
 * its tail, laid over its start, closes a loop.
 */
#include "engine/audio/synth/note.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace keyhole::engine::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.f / kSampleRate;
// Below half the sample rate, beyond which tones fold back. It also keeps the tangent in
// Filter::Tune finite.
constexpr float kHighestFrequency = 0.42f * kSampleRate;
constexpr float kDecayToInaudible = 5.5f;  ///< Time constants in a decay: about -48 dB.
constexpr float kDroneOverlap = 0.25f;
constexpr size_t kControlBlock = 16;  ///< Glides and filters move once in so many samples.

struct Partial {
    float ratio;
    float gain;
    float damping;  ///< How much faster than the note it dies, per second.
};

// The tables are static because the returned span only points at them. Waves that are computed
// directly get an empty span.
std::span<const Partial> PartialsOf(Wave wave) {
    static constexpr Partial kBell[]{{1, 1, 0}, {2, .45f, 2}, {2.76f, .35f, 4}, {5.4f, .2f, 9}, {8.93f, .08f, 16}};
    static constexpr Partial kMallet[]{{1, 1, 0}, {4, .35f, 22}, {9.9f, .12f, 60}};
    static constexpr Partial kMetal[]{{1, .6f, 0},     {1.59f, .5f, 3},  {2.14f, .45f, 5},
                                      {2.93f, .4f, 8}, {4.17f, .3f, 12}, {6.31f, .2f, 18}};
    static constexpr Partial kPluck[]{{1, 1, 0},     {2, .55f, 3},  {3, .35f, 7},
                                      {4, .22f, 12}, {5, .15f, 18}, {7, .07f, 30}};
    static constexpr Partial kOrgan[]{{1, .7f, 0}, {2, .45f, 0}, {3, .25f, 0}, {4, .15f, 0}, {6, .06f, 0}};
    switch (wave) {
        case Wave::Bell: return kBell;
        case Wave::Mallet: return kMallet;
        case Wave::Metal: return kMetal;
        case Wave::Pluck: return kPluck;
        case Wave::Organ: return kOrgan;
        default: return {};
    }
}

// The whole turns come off in double, so a long note keeps its phase precision. The cast rounds
// towards zero, so -0.25 leaves -0.25, which becomes 0.75.
float Fraction(double turns) {
    const auto rest = static_cast<float>(turns - static_cast<double>(static_cast<int64_t>(turns)));
    return rest < 0 ? rest + 1 : rest;
}

/// A refined parabola: within 0.1% of a sine at a fraction of its cost.
float Sine(double turns) {
    // A twelfth of a turn gives x = 0.833 and rough = 0.556, which the last step pulls to 0.5, the
    // sine of 30 degrees.
    const float x = 1 - 2 * Fraction(turns);
    const float rough = 4 * x * (1 - std::abs(x));
    return rough + 0.225f * (rough * std::abs(rough) - rough);
}

/// A ramp whose jump is smoothed over two samples, which keeps its overtones from folding back.
float Saw(double turns, float step) {
    const float phase = Fraction(turns);
    // With a step of 0.01, only phases below 0.01 or above 0.99 are bent. Both sides of the jump
    // then meet at 0.
    const float after = std::max(0.f, 1 - phase / step);
    const float before = std::max(0.f, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

// Keeps a running phase in turns and reads a wave from it. Tune sets the speed and must come
// before Next; calling it again doesn't touch the phase, so glides stay continuous.
class Oscillator {
public:
    Oscillator(Wave wave, uint32_t seed) : _wave(wave), _partials(PartialsOf(wave)), _noise(seed) {}

    void Tune(float hertz, float time) {
        _step = std::min(hertz, kHighestFrequency) * kSampleTime;
        for (size_t i = 0; i < _partials.size(); ++i) {
            const Partial& partial = _partials[i];
            // A partial above the limit is muted, not lowered, which would put it out of tune. The
            // others fade by the time since the note began, so they die away only as Tune is
            // called again.
            const bool isAudible = partial.ratio * hertz < kHighestFrequency;
            _gains[i] = isAudible ? partial.gain * std::exp(-partial.damping * time) : 0;
        }
    }

    float Next(float fmRatio, float fmTurns) {
        _turns += _step;
        // Frequency modulation shifts the phase that is read and leaves _turns alone, so the pitch
        // doesn't drift.
        const double turns = fmTurns > 0 ? _turns + fmTurns * Sine(_turns * fmRatio) : _turns;
        switch (_wave) {
            case Wave::Sine: return Sine(turns);
            // The offset makes it start at 0 and peak at a quarter turn, like the sine.
            case Wave::Triangle: return 4 * std::abs(Fraction(turns + 0.75) - 0.5f) - 1;
            // Two saws half a turn apart cancel each other's slope: at 0.25 they are -0.5 and 0.5,
            // which gives -0.7.
            case Wave::Square: return 0.7f * (Saw(turns, _step) - Saw(turns + 0.5, _step));
            case Wave::Saw: return Saw(turns, _step);
            case Wave::Noise: return 2 * static_cast<float>(_noise()) / static_cast<float>(_noise.max()) - 1;
            default: break;
        }
        float sum = 0;
        for (size_t i = 0; i < _partials.size(); ++i) sum += _gains[i] * Sine(turns * _partials[i].ratio);
        return sum;
    }

private:
    Wave _wave;
    std::span<const Partial> _partials;
    // Fits the longest partial tables, which have six entries; a longer one needs more room here.
    std::array<float, 6> _gains{};
    std::minstd_rand _noise;
    double _turns = 0;
    float _step = 0;
};

/// A two-pole state-variable filter, which stays stable while its frequency slides.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    // Leaves the two state values alone, so retuning in mid-note causes no break. A higher q means
    // less damping and a stronger peak at the cutoff.
    void Tune(float hertz, float q) {
        _g = std::tan(kPi * std::min(hertz, kHighestFrequency) * kSampleTime);
        _damping = 1 / q;
        _scale = 1 / (1 + _g * (_g + _damping));
    }

    Bands Next(float input) {
        const float band = _scale * (_first + _g * (input - _second));
        const float low = _second + _g * band;
        _first = 2 * band - _first;
        _second = 2 * low - _second;
        // The high band is what the input has left after the other two, so all three come from one
        // step.
        return {low, band, input - _damping * band - low};
    }

private:
    float _g = 0, _damping = 1, _scale = 1, _first = 0, _second = 0;
};

}  // namespace

std::vector<float> RenderNote(const Voice& voice, const Note& note) {
    // At least one sample long, since the ramp divides by it. A drone ignores the voice's own
    // attack and release, because its two ends must overlap for equally long.
    const float attack = note.isDrone ? kDroneOverlap : std::max(voice.attack, kSampleTime);
    const float release = note.isDrone ? kDroneOverlap : std::max(voice.release, kSampleTime);
    const float duration = note.length + release;
    const auto inWholeCycles = [&](float hertz) {
        // A drone of 4 seconds at 110.1 Hz would make 440.4 cycles; rounded to 440 it plays at 110
        // Hz and ends in the phase it began with.
        return note.isDrone ? std::round(hertz * note.length) / note.length : hertz;
    };
    const float vibratoRate = inWholeCycles(voice.vibrato.rate);
    const float tremoloRate = inWholeCycles(voice.tremolo.rate);
    // After voice.decay seconds the level has fallen to exp(-5.5), about 0.004. Without a decay it
    // stays at 1.
    const float decayPerSample = voice.decay > 0 ? std::exp(-kDecayToInaudible * kSampleTime / voice.decay) : 1;
    // The detune, in semitones, is split evenly: one oscillator goes down by half of it and the
    // twin up by half.
    const float halfDetune = std::exp2(voice.detune / 24);

    Oscillator oscillator(voice.wave, note.seed);
    Oscillator twin(voice.wave, note.seed + 1);
    Filter low, high, band;
    float level = 1;
    std::vector<float> samples(static_cast<size_t>(duration * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        // True for the first sample, so everything in use is tuned before it runs.
        if (i % kControlBlock == 0) {
            // Goes past 1 during the release: with a length of 2 and a release of 0.5 it ends near
            // 1.25.
            const float progress = time / note.length;
            const float pitch = voice.pitch.At(progress) * note.pitchScale;
            const float bend = std::exp2(voice.vibrato.depth * Sine(time * vibratoRate) / 12);
            oscillator.Tune(inWholeCycles(pitch / halfDetune) * bend, time);
            if (voice.detune > 0) twin.Tune(inWholeCycles(pitch * halfDetune) * bend, time);
            if (voice.low) low.Tune(voice.low.At(progress) * note.filterScale, voice.q);
            if (voice.high) high.Tune(voice.high.At(progress) * note.filterScale, 0.7f);
            if (voice.band) band.Tune(voice.band.At(progress) * note.filterScale, voice.q);
        }
        if (time > voice.attack) level *= decayPerSample;

        // From radians to turns. Following the level, the modulation weakens as the note decays.
        const float fmTurns = voice.fm.depth * level / (2 * kPi);
        float sample = oscillator.Next(voice.fm.rate, fmTurns);
        if (voice.detune > 0) sample = 0.6f * (sample + twin.Next(voice.fm.rate, fmTurns));
        if (voice.drive > 0) sample = std::tanh(sample * (1 + voice.drive));
        if (voice.low) sample = low.Next(sample).low;
        if (voice.high) sample = high.Next(sample).high;
        if (voice.band) sample = band.Next(sample).band;

        // Where a drone's ends overlap, the ramps add up to 1: 0.1 seconds in, the start is at 0.4
        // and the tail at 0.6.
        float ramp = std::min(1.f, time / attack) * std::min(1.f, (duration - time) / release);
        // Two overlapping noises add in power, not in level.
        if (note.isDrone && voice.wave == Wave::Noise) ramp = std::sqrt(ramp);
        // A quarter turn back, the sine starts at -1, so the note begins at full level. A depth of
        // 0.4 swings between 1 and 0.6.
        const float tremolo = 1 - voice.tremolo.depth * (0.5f + 0.5f * Sine(time * tremoloRate - 0.25f));
        samples[i] = sample * ramp * level * tremolo * note.gain;
    }
    return samples;
}

}  // namespace keyhole::engine::synth
