/*
 * Keeps a list of playbacks with their own clocks and, once a device is open, carries it over to
 * the device's channels. In the output phase Run moves the clocks on, then FeedDevice stores
 * finished samples, starts what is ready and updates each channel. Without a device the clocks
 * still run, so sounds end on time though nobody hears them. `_device` and `_renderer` are set
 * together in Open, so a test of either covers both.
 */
#include "engine/audio/audio.h"

#include "engine/audio/clip_renderer.h"
#include "engine/audio/sound_device.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

Audio::Audio(World& world) : _mixer(world.GetContent().Load<AudioMixer>("settings/mixer")) {
    world.PauseChanged.Add(this, [this](bool paused) {
        if (_device) _device->SetPaused(paused);
    });
}

// Defined here because the header just declares the device and renderer, and their owning pointers
// need the full types to delete them.
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    if (!Open(SoundDevice::OpenDefault())) Log::Info("There is no sound device: playing silently");
    return _device != nullptr;
}

bool Audio::OpenLoopback() {
    return Open(SoundDevice::OpenLoopback());
}

bool Audio::Open(std::unique_ptr<SoundDevice> device) {
    if (_device) throw std::logic_error("the sound output is open already");
    if (!device) return false;
    _device = std::move(device);
    _renderer = std::make_unique<ClipRenderer>();
    // What began in silence has not been requested yet.
    for (const Playback& playback : _playbacks) Prepare(*playback.clip);
    return true;
}

std::vector<float> Audio::Capture(float seconds) {
    if (!_device) return {};
    _renderer->WaitUntilIdle();
    // Hands over the clips just finished and starts their playbacks, so that the capture includes
    // them.
    FeedDevice();
    return _device->Capture(seconds);
}

void Audio::Prepare(const AudioClip& clip) {
    if (_renderer) _renderer->Request(clip.GetRecipe(), false);
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Output) return;
    Advance(Time::RealDelta());
    if (_device) FeedDevice();
}

void Audio::Begin(Playback playback) {
    // The frame keeps Advance from moving a playback on in the frame it began, and tells CanStart
    // which loops belong together.
    playback.frame = Time::Frame();
    _playbacks.push_back(playback);
    if (!_renderer) return;
    const synth::Recipe& recipe = playback.clip->GetRecipe();
    _renderer->Request(recipe, true);
    if (ClipRenderer::IsLong(recipe) && std::ranges::count(_music, playback.clip) == 0) _music.push_back(playback.clip);
}

/// A piece takes megabytes, so it is kept only until another has taken its place.
void Audio::ForgetOldMusic() {
    const auto plays = [this](const AudioClip* clip) {
        return std::ranges::count(_playbacks, clip, &Playback::clip) > 0;
    };
    // While no long clip plays, the last ones stay, so a piece that stops and starts again need
    // not be rendered anew. Once piece B plays, piece A is dropped.
    if (std::ranges::none_of(_music, plays)) return;
    std::erase_if(_music, [&](const AudioClip* clip) {
        if (plays(clip)) return false;
        _renderer->Forget(clip->GetRecipe());
        _device->Forget(clip->GetRecipe());
        return true;
    });
}

void Audio::EndPlaybacks(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(_playbacks, [&](const Playback& playback) {
        const bool ends = playback.source == &source && (oneShotsToo || !playback.isOneShot);
        // A playback gets its channel in FeedDevice, so having one implies that there is a device.
        if (ends && playback.channel) _device->Release(*playback.channel, true);
        return ends;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(_playbacks, &source, &Playback::source) != _playbacks.end();
}

void Audio::Advance(float seconds) {
    for (Playback& playback : _playbacks) {
        if (playback.frame != Time::Frame()) playback.time += seconds;
        // Wrapping keeps a loop below its length, so it does not end by time: 2.5 in a clip of 2
        // seconds becomes 0.5. Delays are left out, because fmod would turn -3 into -1 and cut the
        // wait short.
        if (playback.Loops() && playback.time > 0) playback.time = std::fmod(playback.time, playback.clip->Length());
    }
    std::erase_if(_playbacks, [this](const Playback& playback) {
        // A one-shot plays on when its source loses its clip; other playbacks end with it.
        const bool lostClip = !playback.isOneShot && !playback.source->clip;
        const bool ends = lostClip || playback.time >= playback.clip->Length();
        // The device keeps its own time, and may have a little left to play.
        if (ends && playback.channel) _device->Release(*playback.channel, lostClip);
        return ends;
    });
}

void Audio::FeedDevice() {
    ForgetOldMusic();
    for (ClipRenderer::Rendered& rendered : _renderer->TakeFinished()) {
        _device->Store(*rendered.recipe, std::move(rendered.buffer));
    }
    // Channels are collected and started in one call, after each has its gain and place, so that
    // layers begin together.
    std::vector<unsigned> starting;
    for (Playback& playback : _playbacks) {
        if (!playback.channel && CanStart(playback)) {
            // When no channel is to be had, the playback keeps its clock running and tries again
            // at the next feed.
            playback.channel = _device->Acquire(playback.clip->GetRecipe());
            if (playback.channel) starting.push_back(*playback.channel);
        }
        if (playback.channel) Place(playback);
    }
    _device->Start(starting);
}

bool Audio::CanStart(const Playback& playback) const {
    if (playback.time < 0) return false;
    // Loops that began together wait for each other's samples, which keeps the layers of a piece in step.
    return std::ranges::all_of(_playbacks, [&](const Playback& other) {
        const bool together =
            &other == &playback || (playback.Loops() && other.Loops() && other.frame == playback.frame);
        return !together || _device->Has(other.clip->GetRecipe());
    });
}

void Audio::Place(const Playback& playback) {
    const AudioSource& source = *playback.source;
    // A group for which the mixer has no gain is silent.
    float gain = source.volume * playback.volumeScale * _mixer.GainOf(source.group).value_or(0);
    Vec3 offset{0};
    if (source.spatial && !_listeners.empty()) {
        // The listener added last is the one that hears.
        const Transform& listener = _listeners.back()->GetTransform();
        offset = glm::inverse(listener.Rotation()) * (source.GetTransform().Position() - listener.Position());
        // Nearness is 1 at the smallest distance and 0 at the largest. Between 2 and 10, a
        // distance of 6 gives 0.5, and squaring makes the gain 0.25.
        const float nearness = InverseLerp(source.maxDistance, source.minDistance, glm::length(offset));
        gain *= nearness * nearness;
    }
    _device->Set(*playback.channel, gain, offset, playback.Loops());
}

}  // namespace keyhole::engine
