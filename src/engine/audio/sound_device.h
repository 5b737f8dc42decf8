#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/audio/synth/recipe.h"
#include "engine/math/math.h"

namespace keyhole::engine {

/// A clip's samples in the hands of the sound library. Any thread may make one, while a device is open.
class SoundBuffer {
public:
    SoundBuffer(std::span<const std::int16_t> samples, bool stereo);
    SoundBuffer(const SoundBuffer&) = delete;
    ~SoundBuffer();

private:
    friend class SoundDevice;

    unsigned _name = 0;
};

/// The sound output: it holds the clips' samples, and mixes and pans the channels that play them.
class SoundDevice {
public:
    /// Both give none when the output can't be opened.
    static std::unique_ptr<SoundDevice> OpenDefault();
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    void Store(const synth::Recipe& recipe, std::unique_ptr<SoundBuffer> buffer);
    /// No channel that has yet to be released may be playing it.
    void Forget(const synth::Recipe& recipe);
    bool Has(const synth::Recipe& recipe) const { return _buffers.contains(&recipe); }

    /// A channel that is ready to play a stored recipe; none when all are in use.
    std::optional<unsigned> Acquire(const synth::Recipe& recipe);
    /// The offset is in the listener's own space; only its direction counts.
    void Set(unsigned channel, float gain, Vec3 offset, bool loop);
    /// They start on the same sample.
    void Start(std::span<const unsigned> channels);
    /// The channel is used again once it has played out, or at once when it is cut.
    void Release(unsigned channel, bool cut);

    void SetPaused(bool paused);
    /// Empty unless this is the loopback.
    std::vector<float> Capture(float seconds);

private:
    struct Handles;

    explicit SoundDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<SoundDevice> Adopt(std::unique_ptr<Handles> handles, const int* attributes);

    std::unique_ptr<Handles> _handles;
    std::map<const synth::Recipe*, std::unique_ptr<SoundBuffer>> _buffers;
    std::vector<unsigned> _channels;
    std::vector<unsigned> _released;
};

}  // namespace keyhole::engine
