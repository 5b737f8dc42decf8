/*
 * Plays the hunter's own noise from one source, and a one-shot clip from a pool for each step that
 * the animator reports. Setup connects the steps, but they stay silent until Activate has fetched
 * their clips and volume.
 */
#include "characters/bots/hunter_sound.h"

#include "characters/body/player_animator.h"
#include "core/audio/audio_controller.h"
#include "core/audio/audio_source_pool.h"
#include "core/extensions/collection_extensions.h"

namespace keyhole::characters {

void HunterSound::Fields(engine::FieldVisitor& field) {
    field("audioSource", audioSource);
    field("stepPool", stepPool);
    field("Type", Type);
}

void HunterSound::Setup(PlayerAnimator& animator) {
    animator.SetStepCallback([this] { StepSound(); });
}

void HunterSound::Activate() {
    const core::AudioController& audio = *core::AudioController::Instance;
    audio.LoadOn(*audioSource, Type);
    stepUnit = audio.GetSettingUnit(core::AudioType::HunterSteps);
    audioSource->SetEnabled(true);
    audioSource->Play();
}

void HunterSound::StepSound() {
    if (!stepUnit) return;
    // Leaving out the last clip keeps two steps in a row from sounding alike; if no other is
    // found, any clip will do.
    const auto* other = core::ArrayExtension::RandomExcept(stepUnit->Clip, previousStepClip);
    previousStepClip = other ? other->Get() : stepUnit->RandomClip();
    stepPool->Pop().PlayOneShot(previousStepClip, stepUnit->Volume);
}

}  // namespace keyhole::characters
