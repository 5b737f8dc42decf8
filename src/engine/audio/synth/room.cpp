/*
 * Turns dry samples into reverberant ones, one at a time: each input feeds parallel echoes, their
 * average runs through the smearing stages in series, and the mix loses its steady offset. Delays
 * and offset carry over between calls, so samples must arrive in order and each channel needs its
 * own Room.
 */
#include "engine/audio/synth/room.h"

#include <cmath>

#include "engine/audio/synth/voice.h"

namespace keyhole::engine::synth {
namespace {

// Primes, so that no two echoes keep meeting.
constexpr size_t kEchoLengths[]{1087, 1259, 1429, 1613, 1777, 1949};
constexpr size_t kSmearLengths[]{523, 373, 199};
constexpr size_t kChannelSpread = 42;
constexpr float kBrightness = 0.55f;
constexpr float kOffsetFollowRate = 0.003f;  ///< A high-pass at about 20 Hz.
/// Keeps dying tails away from subnormal numbers, which are very slow.
constexpr float kFloor = 1e-12f;

}  // namespace

void Room::Delay::Push(float sample) {
    samples[place] = sample;
    if (++place == samples.size()) place = 0;
}

Room::Room(float wetness, float seconds, size_t channel) : _wetness(wetness) {
    // With no echoes or smears, Next only removes the offset.
    if (wetness <= 0) return;
    for (const size_t length : kEchoLengths) {
        // A sound falls to a thousandth after `seconds`, before damping. For 1 second and 1087
        // samples this is 0.001^(1087/44100), about 0.84 per trip.
        const float feedback = std::pow(0.001f, static_cast<float>(length) / (seconds * kSampleRate));
        _echoes.push_back({std::vector<float>(length + channel * kChannelSpread), feedback});
    }
    for (const size_t length : kSmearLengths) _smears.push_back({std::vector<float>(length), 0.6f});
}

float Room::Next(float input) {
    input += kFloor;
    float wet = 0;
    for (Delay& echo : _echoes) {
        wet += echo.Oldest() / static_cast<float>(_echoes.size());
        echo.damped += kBrightness * (echo.Oldest() - echo.damped);
        // Push overwrites the slot that Oldest reads, so it comes last.
        echo.Push(input + echo.feedback * echo.damped);
    }
    for (Delay& smear : _smears) {
        const float fed = wet + smear.feedback * smear.Oldest();
        wet = smear.Oldest() - smear.feedback * fed;
        smear.Push(fed);
    }
    const float output = input + 2 * _wetness * wet;
    _offset += kOffsetFollowRate * (output - _offset);
    return output - _offset;
}

}  // namespace keyhole::engine::synth
