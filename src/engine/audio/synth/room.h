#pragma once

#include <cstddef>
#include <vector>

namespace keyhole::engine::synth {

/// Adds reverberation, from parallel damped echoes smeared by all-pass stages, and takes out any steady offset.
class Room {
public:
    /// Each channel has echoes of slightly different lengths, which is heard as width.
    Room(float wetness, float seconds, size_t channel);

    float Next(float input);

private:
    struct Delay {
        float Oldest() const { return samples[place]; }
        void Push(float sample);

        std::vector<float> samples;
        float feedback = 0;
        float damped = 0;
        size_t place = 0;
    };

    float _wetness;
    float _offset = 0;
    std::vector<Delay> _echoes;
    std::vector<Delay> _smears;
};

}  // namespace keyhole::engine::synth
