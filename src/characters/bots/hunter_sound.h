#pragma once

#include "core/audio/audio_settings.h"

namespace keyhole::core {
class AudioSourcePool;
}

namespace keyhole::characters {

class PlayerAnimator;

/// What gives the hunter bot away: its own noise, and its steps.
class HunterSound : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Setup(PlayerAnimator& animator);
    void Activate();
    void StepSound();
    void UpdateVolume(float distanceToPlayerRatio) { audioSource->volume = distanceToPlayerRatio; }

    Ref<engine::AudioSource> audioSource;
    Ref<core::AudioSourcePool> stepPool;
    core::AudioType Type{};

private:
    Asset<engine::AudioClip> previousStepClip;
    const core::AudioSourceUnit* stepUnit = nullptr;
};

}  // namespace keyhole::characters
