/*
 * Plays a character's sounds through three audio sources, with the clips and volumes taken from
 * the audio controller's settings. OnStart looks up the units for hurting, hitting and screaming
 * once, while those for a frozen hit and a fall are looked up at each use. Most sounds go through
 * Play, which loads a unit onto a source and starts it after a delay.
 */
#include "characters/body/unit_sounds.h"

#include "core/audio/audio_controller.h"
#include "engine/platform/input.h"

namespace keyhole::characters {

namespace {

using core::AudioType;

constexpr float kHurtDelay = 0.35f;
constexpr float kFallDelay = 0.25f;

const core::AudioSourceUnit* UnitOf(AudioType type) {
    return core::AudioController::Instance->GetSettingUnit(type);
}

void Play(engine::AudioSource& source, const core::AudioSourceUnit* unit, float delay = 0) {
    // A sound without a unit in the settings is skipped, and the source keeps what it had.
    if (!unit) return;
    unit->LoadOn(source);
    source.PlayDelayed(delay);
}

}  // namespace

void UnitSounds::Fields(engine::FieldVisitor& field) {
    field("damageAudioSource", damageAudioSource);
    field("screamAudioSource", screamAudioSource);
    field("frozenAudioSource", frozenAudioSource);
}

void UnitSounds::OnStart() {
    takeDamageClips = UnitOf(AudioType::DamageVictim);
    dealDamageClip = UnitOf(AudioType::AttackHunter);
    screamClips = UnitOf(AudioType::Shouts);
}

void UnitSounds::PlayScream() {
    if (screamClips) screamAudioSource->PlayOneShot(screamClips->RandomClip(), screamClips->Volume);
}

void UnitSounds::PlayTakeDamage(bool isFrozen) {
    // A frozen body answers at once with its own sound; otherwise the cry comes 0.35 seconds after
    // the call.
    Play(*damageAudioSource, isFrozen ? UnitOf(AudioType::FrozenPunch) : takeDamageClips, isFrozen ? 0 : kHurtDelay);
}

void UnitSounds::PlayBodyFallSound() {
    // The fall borrows the source of the frozen sound, and should be heard once.
    frozenAudioSource->loop = false;
    Play(*frozenAudioSource, UnitOf(AudioType::HitVictim), kFallDelay);
}

void UnitSounds::PlayDealDamage() {
    Play(*damageAudioSource, dealDamageClip);
}

void UnitSounds::PlayFrozenSound(bool isFrozen) {
    isFrozen ? frozenAudioSource->Play() : frozenAudioSource->Stop();
}

// For trying the sounds out.
void UnitSounds::OnFrame() {
    if (engine::GetInput().WasPressed(engine::Key::R)) PlayDealDamage();
    if (engine::GetInput().WasPressed(engine::Key::T)) PlayTakeDamage(false);
    if (engine::GetInput().WasPressed(engine::Key::Y)) PlayScream();
}

}  // namespace keyhole::characters
