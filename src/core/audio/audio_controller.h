#pragma once

#include <span>

#include "core/audio/audio_settings.h"

namespace keyhole::engine {
class AudioMixer;
}

namespace keyhole::core {

class AudioSourcePool;

/// The game's sound: one-shots by kind, the dedicated sources, the chapter music and the sound switch.
class AudioController : public engine::Component {
public:
    /// Switches of its own, apart from the player's settings.
    struct Info {
        void Fields(engine::FieldVisitor& field);

        bool SoundOn = true;
        bool MusicOn = true;
        bool TapticOn = true;
    };

    static inline Ref<AudioController> Instance;

    void Fields(engine::FieldVisitor& field) override;
    void Initialize();

    /// None, after logging it, for a kind that the settings lack.
    const AudioSourceUnit* GetSettingUnit(AudioType type) const;
    /// Puts a random clip of the kind, and the kind's volume, on the source. A missing kind leaves it no clip.
    void LoadOn(engine::AudioSource& source, AudioType type) const;

    void PlayOneShot(AudioType type);
    void PlayOneShotByPool(engine::AudioClip* clip, float volume);

    /// The looping work sound, or else the done sound, once.
    void PlayScanner(bool isStart);
    void AbortScanner();
    /// The warning, or else the end sound.
    void PlayTimerSound(bool isStart);
    void StopTimerSound();
    /// Starts or stops the sound of flying coins.
    void PlayCoinsGet(bool isStart);
    void PlayClickSound();
    /// One entry for each layer; layers beyond the list fall silent.
    void SetBackgroundMusic(std::span<const AudioClipInfo> clips);

    /// Switches all sound on or off.
    void SetState(bool isOn);

    /// These keep the Info record and the mixer's sound and music volumes in step.
    void Load();
    void UpdateSound(bool isOn);
    void UpdateMusic(bool isOn);
    void UpdateTaptic(bool isOn);

    std::vector<Ref<engine::AudioSource>> musicSources;
    Ref<engine::AudioSource> clickSource;
    Ref<engine::AudioSource> scannerSource;
    Ref<engine::AudioSource> timerSource;
    Ref<engine::AudioSource> coinsGetSource;
    Asset<engine::AudioMixer> mixer;
    Ref<AudioSourcePool> pool;
    Asset<AudioSettings> settings;
    Info info;

private:
    void Play(engine::AudioSource& source, AudioType type) const;
    void SwitchVolume(std::string_view volume, bool isOn);
};

}  // namespace keyhole::core
