/*
 * Keeps the audio sources that the content assigns and the sound units that are looked up at the
 * start. Callers only say what happened to the character, and the choice of clip, source and delay
 * stays inside.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class AudioSource;
}

namespace keyhole::core {
struct AudioSourceUnit;
}

namespace keyhole::characters {

/// The sounds of hitting, being hit, screaming, freezing and falling, which every character has.
class UnitSounds : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void PlayScream();
    void PlayTakeDamage(bool isFrozen);
    void PlayBodyFallSound();
    void PlayDealDamage();
    void PlayFrozenSound(bool isFrozen);

    Ref<engine::AudioSource> damageAudioSource;
    Ref<engine::AudioSource> screamAudioSource;
    Ref<engine::AudioSource> frozenAudioSource;

protected:
    void OnStart() override;

private:
    void OnFrame() override;

    // These three point to units that the audio settings own. They are null until OnStart, and a
    // sound asked for before that stays silent.
    const core::AudioSourceUnit* dealDamageClip = nullptr;
    const core::AudioSourceUnit* screamClips = nullptr;
    const core::AudioSourceUnit* takeDamageClips = nullptr;
};

}  // namespace keyhole::characters
