#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace keyhole::engine {

namespace {

constexpr std::size_t kMostChannels = 96;
constexpr int kStereo = 2;

bool IsSounding(ALuint channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

struct SoundDevice::Handles {
    Handles(ALCdevice* opened, bool loopback) : device(opened), isLoopback(loopback) {}
    Handles(const Handles&) = delete;
    ~Handles() {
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
    return Adopt(std::make_unique<Handles>(alcOpenDevice(nullptr), false), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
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
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    alDistanceModel(AL_NONE);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

SoundDevice::~SoundDevice() {
    alDeleteSources(static_cast<ALsizei>(_channels.size()), _channels.data());
    for (const auto& [recipe, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void SoundDevice::Store(const synth::Recipe& recipe, std::span<const std::int16_t> samples) {
    ALuint& buffer = _buffers[&recipe];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, recipe.stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), synth::kSampleRate);
}

std::optional<unsigned> SoundDevice::Acquire(const synth::Recipe& recipe) {
    ALuint channel = 0;
    if (const auto idle = std::ranges::find_if_not(_released, IsSounding); idle != _released.end()) {
        channel = *idle;
        _released.erase(idle);
    } else {
        if (_channels.size() < kMostChannels) alGenSources(1, &channel);
        if (channel == 0) return std::nullopt;
        _channels.push_back(channel);
    }
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(_buffers.at(&recipe)));
    return channel;
}

void SoundDevice::Set(unsigned channel, float gain, Vec3 offset, bool loop) {
    alSourcef(channel, AL_GAIN, std::max(gain, 0.0f));
    // The library's listener faces -z.
    alSource3f(channel, AL_POSITION, offset.x, offset.y, -offset.z);
    alSourcei(channel, AL_LOOPING, loop);
}

void SoundDevice::Start(std::span<const unsigned> channels) {
    if (!channels.empty()) alSourcePlayv(static_cast<ALsizei>(channels.size()), channels.data());
}

void SoundDevice::Release(unsigned channel, bool cut) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    if (cut) alSourceStop(channel);
    _released.push_back(channel);
}

void SoundDevice::SetPaused(bool paused) {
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
