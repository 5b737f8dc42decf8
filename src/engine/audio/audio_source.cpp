/*
 * Passes the requests of sources on to the world's Audio, which keeps the playbacks. PlayDelayed
 * ends the source's main playback and begins another, while PlayOneShot adds one beside it.
 * Listeners enter and leave a list in Audio as they are enabled and disabled.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace keyhole::engine {

namespace {

Audio& GetAudio() {
    return GetWorld().Use<Audio>();
}

}  // namespace

void AudioSource::Fields(FieldVisitor& field) {
    field("clip", clip);
    field("volume", volume);
    field("loop", loop);
    field("playOnEnable", playOnEnable);
    field("spatial", spatial);
    field("minDistance", minDistance);
    field("maxDistance", maxDistance);
    field("group", group);
    field.Check(minDistance < maxDistance, "needs a maxDistance beyond its minDistance");
}

void AudioSource::PlayDelayed(float seconds) {
    // Runs even without a clip or while disabled, so such a call still silences the earlier
    // playback. False spares the one-shots.
    GetAudio().EndPlaybacks(*this, false);
    // A delay is a negative clock: with 2 seconds, time starts at -2.
    if (clip && IsActiveAndEnabled()) GetAudio().Begin({.source = this, .clip = clip, .time = -seconds});
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    GetAudio().Begin({.source = this, .clip = oneShot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    GetAudio().EndPlaybacks(*this, true);
}

bool AudioSource::IsPlaying() const {
    return GetAudio().IsPlaying(*this);
}

void AudioSource::OnCreated() {
    if (!GetAudio().Mixer().GainOf(group)) Log::Error("{}: the mixer has no group \"{}\"", GetObject().Path(), group);
    if (clip) GetAudio().Prepare(*clip);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioListener::OnEnabled() {
    // Joining at the back keeps the list in order of enabling.
    GetAudio()._listeners.push_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(GetAudio()._listeners, this);
}

}  // namespace keyhole::engine
