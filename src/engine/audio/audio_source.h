#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace keyhole::engine {

/// Plays clips from its object. It keeps real time, and behaves the same with or without a sound device. A source that
/// is disabled or inactive falls silent and plays nothing.
class AudioSource : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Starts `clip` from its beginning, in place of what Play started before.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays once, on top of whatever else sounds, at `volume` times the scale.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    /// Ends one-shots too.
    void Stop();
    /// Also while a delay runs, and while a one-shot sounds.
    bool IsPlaying() const;

    Asset<AudioClip> clip;  ///< Taking it away ends what Play started.
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from the object's place: in full within `minDistance` of the listener, not at all beyond `maxDistance`.
    bool spatial = false;
    float minDistance = 2;
    float maxDistance = 14;
    std::string group = "Sound";  ///< One of the mixer's.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
};

/// Where spatial sources are heard from; it belongs on the camera. Of several, the one enabled last hears.
class AudioListener : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace keyhole::engine
