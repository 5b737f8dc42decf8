#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

class ClipRenderer;
class SoundDevice;

/// Keeps track of all that plays. It is silent, and makes no samples, until an output is opened.
class Audio : public System {
public:
    explicit Audio(World& world);
    ~Audio() override;

    /// Opens the machine's sound device. False when there is none; the game then carries on silently.
    bool OpenDevice();
    /// Mixes into memory instead, for Capture.
    bool OpenLoopback();
    /// The loopback's next samples, left and right in turn. It waits for the clips that are still being made.
    std::vector<float> Capture(float seconds);

    AudioMixer& Mixer() const { return _mixer; }
    /// Has the clip's samples made in the background, so that its first playing is on time.
    void Prepare(const AudioClip& clip);

    void Run(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Playback {
        bool Loops() const { return !isOneShot && source->loop; }

        AudioSource* source;  ///< A source ends its playbacks when it is disabled.
        const AudioClip* clip;
        bool isOneShot = false;
        float volumeScale = 1;
        float time = 0;  ///< Below 0 during a delay.
        long frame = 0;  ///< When it began.
        std::optional<unsigned> channel;
    };

    bool Open(std::unique_ptr<SoundDevice> device);
    void Begin(Playback playback);
    void EndPlaybacks(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;
    void Advance(float seconds);
    void FeedDevice();
    void ForgetOldMusic();
    bool CanStart(const Playback& playback) const;
    void Place(const Playback& playback);

    AudioMixer& _mixer;
    std::vector<Playback> _playbacks;
    std::vector<const AudioClip*> _music;  ///< The long clips that have been played and are still kept.
    std::vector<AudioListener*> _listeners;
    std::unique_ptr<SoundDevice> _device;
    std::unique_ptr<ClipRenderer> _renderer;
};

}  // namespace keyhole::engine
