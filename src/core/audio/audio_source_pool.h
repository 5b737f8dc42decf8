/*
 * Declares audio sources that return themselves to their pool. The pool hands itself to each
 * provider through Construct, and PlayOneShot starts the clip and a timer whose end pushes the
 * provider back.
 */
#pragma once

#include "core/pool/objects_pool.h"
#include "engine/audio/audio_source.h"

namespace keyhole::core {

class AudioSourcePool;

/// A pooled audio source that goes back by itself when its clip has played.
class AudioSourceProvider : public engine::Component, public IInitialize, public IActivable, public ITransformable {
public:
    void Construct(AudioSourcePool* owner);
    void Initialize() override { source = GetComponent<engine::AudioSource>(); }
    void Activate() override { SetActive(true); }
    void Deactivate() override { SetActive(false); }
    void Parent(engine::Transform* parent) override { GetTransform().SetParent(parent); }
    void SetPosition(Vec3 position) override { GetTransform().SetPosition(position); }
    void SetLocalPosition(Vec3 localPosition) override { GetTransform().SetLocalPosition(localPosition); }

    void PlayOneShot(engine::AudioClip* clip, float volume);

    Ref<engine::AudioSource> source;
    Ref<AudioSourcePool> pool;

private:
    void FinishPlaying();
};

class AudioSourcePool : public ObjectsPool<AudioSourceProvider> {
public:
    // Runs the base first, so that _allObjects already holds the new providers; older ones are
    // just given the same owner again.
    void ScaleUpPool() override;
};

}  // namespace keyhole::core
