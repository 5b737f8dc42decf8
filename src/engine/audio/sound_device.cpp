/*
 * Plays stored samples through OpenAL, on the default output or on a loopback that renders into
 * memory. Store takes over a recipe's buffer, Acquire attaches it to a channel, Set places the
 * channel, Start sets a batch going and Release gives a channel back. Channels are OpenAL sources,
 * made on demand and reused. Buffers and sources depend on the context that Adopt makes current,
 * so they have to go before it does.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace keyhole::engine {

namespace {

constexpr std::size_t kMostChannels = 96;
constexpr int kStereo = 2;

bool IsSounding(ALuint channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// While it lives, what is written to standard error goes nowhere.
class Hush {
public:
    // Standard error is duplicated first so that the destructor can restore it. If either step
    // fails, _kept stays -1 and nothing is redirected. The redirection holds for the whole
    // process, so other threads' messages are lost too.
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        _kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (_kept >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        if (_kept < 0) return;
        dup2(_kept, STDERR_FILENO);
        close(_kept);
    }

private:
    int _kept = -1;
};

}  // namespace

// OpenAL copies the samples, so the span need not outlive this call.
SoundBuffer::SoundBuffer(std::span<const std::int16_t> samples, bool stereo) {
    alGenBuffers(1, &_name);
    alBufferData(_name, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), synth::kSampleRate);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &_name);
}

struct SoundDevice::Handles {
    Handles(ALCdevice* opened, bool loopback) : device(opened), isLoopback(loopback) {}
    Handles(const Handles&) = delete;
    ~Handles() {
        // The context must not be current when it is destroyed, and it must be gone before its
        // device is closed.
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
    bool isLoopback;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
    // The system's libraries complain of every output that they try in vain. ALSOFT_LOGLEVEL asks to hear them.
    std::optional<Hush> hush;
    // The hush lasts until Adopt has returned, so it covers the making of the context too.
    if (!std::getenv("ALSOFT_LOGLEVEL")) hush.emplace();
    return Adopt(std::make_unique<Handles>(alcOpenDevice(nullptr), false), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // Pairs of name and value, ended by a 0. Capture relies on this format when it sizes its
    // stereo float samples.
    constexpr ALCint kFormat[]{ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               synth::kSampleRate,
                               0};
    return Adopt(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), true), kFormat);
}

std::unique_ptr<SoundDevice> SoundDevice::Adopt(std::unique_ptr<Handles> handles, const int* attributes) {
    if (handles->device) handles->context = alcCreateContext(handles->device, attributes);
    // On failure the handles go out of scope here, which closes whatever was opened.
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    // Without a distance model an offset only pans; loudness comes from the gain given to Set.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

SoundDevice::~SoundDevice() {
    // Sources go first, as OpenAL won't delete a buffer that is still attached to one. The members
    // follow in reverse order: the buffers, then the handles with the context.
    alDeleteSources(static_cast<ALsizei>(_channels.size()), _channels.data());
}

void SoundDevice::Store(const synth::Recipe& recipe, std::unique_ptr<SoundBuffer> buffer) {
    // A recipe that already has a buffer keeps it, and the new one is destroyed.
    _buffers.try_emplace(&recipe, std::move(buffer));
}

void SoundDevice::Forget(const synth::Recipe& recipe) {
    // The extracted buffer lives until this function returns, by which time the loop has detached
    // it from the released channels.
    const auto stored = _buffers.extract(&recipe);
    if (!stored) return;
    for (const ALuint channel : _released) {
        ALint buffer = 0;
        alGetSourcei(channel, AL_BUFFER, &buffer);
        if (static_cast<ALuint>(buffer) != stored.mapped()->_name) continue;
        // OpenAL refuses to change the buffer of a source that is playing.
        alSourceStop(channel);
        alSourcei(channel, AL_BUFFER, AL_NONE);
    }
}

std::optional<unsigned> SoundDevice::Acquire(const synth::Recipe& recipe) {
    ALuint channel = 0;
    // Released channels may still be playing out, so only one that has fallen silent is taken.
    if (const auto idle = std::ranges::find_if_not(_released, IsSounding); idle != _released.end()) {
        channel = *idle;
        _released.erase(idle);
    } else {
        if (_channels.size() < kMostChannels) alGenSources(1, &channel);
        // Still 0 at the limit, or when the library could not make another source.
        if (channel == 0) return std::nullopt;
        _channels.push_back(channel);
    }
    // Throws for a recipe without a stored buffer.
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(_buffers.at(&recipe)->_name));
    return channel;
}

void SoundDevice::Set(unsigned channel, float gain, Vec3 offset, bool loop) {
    // OpenAL rejects a negative gain.
    alSourcef(channel, AL_GAIN, std::max(gain, 0.0f));
    // The library's listener faces -z.
    alSource3f(channel, AL_POSITION, offset.x, offset.y, -offset.z);
    alSourcei(channel, AL_LOOPING, loop);
}

void SoundDevice::Start(std::span<const unsigned> channels) {
    if (!channels.empty()) alSourcePlayv(static_cast<ALsizei>(channels.size()), channels.data());
}

void SoundDevice::Release(unsigned channel, bool cut) {
    // A looping channel would not play out, and Acquire would never find it idle.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    if (cut) alSourceStop(channel);
    _released.push_back(channel);
}

void SoundDevice::SetPaused(bool paused) {
    // The loopback moves on only when Capture renders, so it has nothing to pause.
    if (!_handles->isLoopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_handles->device);
}

std::vector<float> SoundDevice::Capture(float seconds) {
    if (!_handles->isLoopback) return {};
    const auto frames = static_cast<ALCsizei>(seconds * synth::kSampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames) * kStereo);
    alcRenderSamplesSOFT(_handles->device, samples.data(), frames);
    return samples;
}

}  // namespace keyhole::engine
