/*
 * Plays the game's sounds by looking up a kind in the settings, then using either a pooled source
 * for one-shots or a dedicated source that can be stopped. Volumes are switched on the mixer, and
 * the player's switches are saved at each change. Initialize must run before one-shots are played,
 * as it finds the pool.
 */
#include "core/audio/audio_controller.h"

#include "core/audio/audio_source_pool.h"
#include "core/saving/data_saver.h"
#include "core/values/ranges.h"
#include "engine/audio/audio.h"

namespace keyhole::core {

namespace {

// Names of mixer parameters; they must match the mixer asset's own.
constexpr std::string_view kAllVolume = "Volume";
constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr std::string_view kSoundVolume = "SoundVolume";
// The two ends of a switch: full level at 0 and, at -80, practically silence.
const IntRange kDecibels{-80, 0};

}  // namespace

void AudioController::Info::Fields(engine::FieldVisitor& field) {
    field("SoundOn", SoundOn);
    field("MusicOn", MusicOn);
    field("TapticOn", TapticOn);
}

void AudioController::Fields(engine::FieldVisitor& field) {
    field("musicSources", musicSources);
    field("clickSource", clickSource);
    field("scannerSource", scannerSource);
    field("timerSource", timerSource);
    field("coinsGetSource", coinsGetSource);
    field.Required("mixer", mixer);
    field.Required("settings", settings);
}

void AudioController::Initialize() {
    Instance = this;
    pool = GetComponentInChildren<AudioSourcePool>();
    pool->Initialize();

    auto& audio = engine::GetWorld().Use<engine::Audio>();
    for (const AudioSourceUnit& unit : settings->Units) {
        // Every clip in the settings is prepared up front, not when it is first wanted.
        for (const auto& clip : unit.Clip) audio.Prepare(*clip);
    }
}

const AudioSourceUnit* AudioController::GetSettingUnit(AudioType type) const {
    // The first match counts, so a second entry of the same kind is never used.
    const auto found = std::ranges::find(settings->Units, type, &AudioSourceUnit::Type);
    if (found != settings->Units.end()) return &*found;
    Log::Warning("Audio with type {} didn't find in settings", engine::EnumName(type));
    return nullptr;
}

void AudioController::LoadOn(engine::AudioSource& source, AudioType type) const {
    // A source keeps the clip of its last use. Without this, a missing end sound would make the
    // timer source repeat its warning.
    source.clip = nullptr;
    if (const AudioSourceUnit* unit = GetSettingUnit(type)) unit->LoadOn(source);
}

void AudioController::PlayOneShot(AudioType type) {
    if (const AudioSourceUnit* unit = GetSettingUnit(type)) PlayOneShotByPool(unit->RandomClip(), unit->Volume);
}

void AudioController::PlayOneShotByPool(engine::AudioClip* clip, float volume) {
    // Tested first, so an empty clip does not take a source from the pool.
    if (clip) pool->Pop().PlayOneShot(clip, volume);
}

void AudioController::PlayScanner(bool isStart) {
    // Set both ways, because the same source plays both sounds: left on, it would repeat the done
    // sound for ever.
    scannerSource->loop = isStart;
    Play(*scannerSource, isStart ? AudioType::Performing : AudioType::PerformingDone);
}

void AudioController::AbortScanner() {
    scannerSource->Stop();
}

void AudioController::PlayTimerSound(bool isStart) {
    // One source for both, so the end sound takes the place of the warning.
    Play(*timerSource, isStart ? AudioType::TimerEnding : AudioType::TimeUp);
}

void AudioController::StopTimerSound() {
    timerSource->Stop();
}

void AudioController::PlayCoinsGet(bool isStart) {
    if (isStart) {
        Play(*coinsGetSource, AudioType::CoinsGet);
    } else {
        coinsGetSource->Stop();
    }
}

void AudioController::PlayClickSound() {
    clickSource->Play();
}

void AudioController::SetBackgroundMusic(std::span<const AudioClipInfo> clips) {
    for (std::size_t i = 0; i < musicSources.size(); ++i) {
        engine::AudioSource& source = *musicSources[i];
        // With three sources and one clip, the first source gets the clip and the other two an
        // empty entry. Clips beyond the number of sources are ignored.
        const AudioClipInfo layer = i < clips.size() ? clips[i] : AudioClipInfo{};
        source.clip = layer.clip;
        // A volume of zero means "not given", and the source keeps the one it has.
        if (layer.volume > 0) source.volume = layer.volume;
        source.Play();
    }
}

void AudioController::SetState(bool isOn) {
    // Leaves the saved switches and the separate sound and music volumes alone, so they still hold
    // when everything is turned on again.
    SwitchVolume(kAllVolume, isOn);
}

void AudioController::Load() {
    // With no saved record, everything starts switched on.
    info = DataSaver::Get<Info>().value_or(Info{});
    SwitchVolume(kSoundVolume, info.SoundOn);
    SwitchVolume(kMusicVolume, info.MusicOn);
    // Writes the record back, so that one exists even after a first start.
    DataSaver::Save(info);
}

void AudioController::UpdateSound(bool isOn) {
    info.SoundOn = isOn;
    SwitchVolume(kSoundVolume, isOn);
    DataSaver::Save(info);
}

void AudioController::UpdateMusic(bool isOn) {
    info.MusicOn = isOn;
    SwitchVolume(kMusicVolume, isOn);
    DataSaver::Save(info);
}

void AudioController::UpdateTaptic(bool isOn) {
    // There is no mixer volume for this switch, so it is just recorded.
    info.TapticOn = isOn;
    DataSaver::Save(info);
}

void AudioController::Play(engine::AudioSource& source, AudioType type) const {
    // The clip must be on the source before it starts.
    LoadOn(source, type);
    source.Play();
}

void AudioController::SwitchVolume(std::string_view volume, bool isOn) {
    mixer->SetFloat(volume, static_cast<float>(isOn ? kDecibels.max : kDecibels.min));
}

}  // namespace keyhole::core
