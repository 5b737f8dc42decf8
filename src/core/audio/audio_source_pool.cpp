#include "core/audio/audio_source_pool.h"

namespace keyhole::core {

void AudioSourceProvider::Construct(AudioSourcePool* owner) {
    pool = owner;
}

void AudioSourceProvider::PlayOneShot(engine::AudioClip* clip, float volume) {
    source->clip = clip;
    source->volume = volume;
    source->Play();
    // A change of game state kills every tween, and would strand the provider outside its pool.
    tween::After(this, clip ? clip->Length() : 0, [this] { FinishPlaying(); }).SetRealTime(false).OutliveKillAll();
}

void AudioSourceProvider::FinishPlaying() {
    source->Stop();
    pool->Push(*this);
}

void AudioSourcePool::ScaleUpPool() {
    ObjectsPool::ScaleUpPool();
    for (AudioSourceProvider* provider : _allObjects) provider->Construct(this);
}

}  // namespace keyhole::core
