/*
 * Plays the player's footsteps and breathing. Setup chooses the clips for the role and has to come
 * first; after that, TryPlayFootStep gathers time until the next step is due, and UpdateSound fits
 * the breath's volume to the speed. The water trigger switches the steps between the wet and the
 * dry set.
 */
#include "characters/player/player_sounds.h"

#include "characters/player/player.h"
#include "core/audio/audio_controller.h"
#include "core/extensions/collection_extensions.h"
#include "engine/physics/collider.h"

namespace keyhole::characters {

namespace {

using core::AudioType;

/// A clip other than the last one, unless it is the only one.
Asset<engine::AudioClip> NextClip(const core::AudioSourceUnit& unit, engine::AudioClip* last) {
    const auto* other = core::ArrayExtension::RandomExcept(unit.Clip, last);
    return other ? other->Get() : unit.RandomClip();
}

}  // namespace

void PlayerSounds::Fields(engine::FieldVisitor& field) {
    field("breathingAudioSource", breathingAudioSource);
    field("walkToRunBorderSpeed", walkToRunBorderSpeed);
    field("timeToPlayFootStepMultiplier", _timeToPlayFootStepMultiplier);
}

void PlayerSounds::Setup(UnitRole role) {
    isHunter = role == UnitRole::Hunter;
    const core::AudioController& audio = *core::AudioController::Instance;
    // A hunter gets the same unit in all four places, so neither water nor running changes its
    // steps.
    const auto steps = [&](AudioType type) { return audio.GetSettingUnit(isHunter ? AudioType::HunterSteps : type); };
    waterWalkStepsSound = steps(AudioType::StepsWater2);
    waterRunStepsSound = steps(AudioType::StepsRunWater2);
    groundWalkStepsSound = steps(AudioType::Steps1);
    groundRunStepsSound = steps(AudioType::StepsRun1);

    breathUnit = audio.GetSettingUnit(AudioType::Breath);
    // The steps are already set here, so they work without any breathing.
    if (!breathUnit || !breathingAudioSource) return;
    // Holds the breath's full volume: at 0.6, half speed gives 0.3 in UpdateSound.
    walkSpeedPercent = breathUnit->Volume;
    breathingAudioSource->clip = breathUnit->RandomClip();
    breathingAudioSource->volume = 0;
    breathingAudioSource->Play();
}

void PlayerSounds::TryPlayFootStep(float speedRatio) {
    // The multiplier acts as steps a second: at 2, a step is due about every half second. What
    // goes beyond 1 is dropped when the count restarts.
    _footStepPlayTime += _timeToPlayFootStepMultiplier.Get(speedRatio) * Time::Delta();
    if (_footStepPlayTime < 1) return;
    SetClip(speedRatio >= walkToRunBorderSpeed);
    _footStepPlayTime = 0;
}

void PlayerSounds::SetClip(bool isRun) {
    const core::AudioSourceUnit* water = isRun ? waterRunStepsSound : waterWalkStepsSound;
    const core::AudioSourceUnit* ground = isRun ? groundRunStepsSound : groundWalkStepsSound;
    const core::AudioSourceUnit* unit = isOnWater ? water : ground;
    if (!unit) return;
    prevStepClip = NextClip(*unit, prevStepClip);
    core::AudioController::Instance->PlayOneShotByPool(prevStepClip, unit->Volume);
}

void PlayerSounds::UpdateSound(float speedPercent) {
    if (!breathingAudioSource || !breathUnit || breathUnit->Clip.empty()) return;
    breathingAudioSource->volume = engine::Clamp01(speedPercent) * walkSpeedPercent;
    // A hunter's breath still follows its speed in volume, but no new clip is started once the
    // first has ended.
    if (breathingAudioSource->IsPlaying() || isHunter) return;
    breathingAudioSource->clip = NextClip(*breathUnit, breathingAudioSource->clip);
    breathingAudioSource->Play();
}

void PlayerSounds::Reset() {
    // The water set otherwise stays until a trigger exit is reported, so a reset goes back to the
    // ground by itself.
    SwitchToGroundSteps();
    _footStepPlayTime = 0;
}

void WaterTrigger::OnTriggerEntered(engine::Collider& other) {
    // Looks on the collider's own object and not its parents, so a collider on a child of the
    // player does not switch the steps.
    if (const auto* player = other.GetComponent<Player>()) player->Sounds->SwitchToWaterSteps();
}

void WaterTrigger::OnTriggerExited(engine::Collider& other) {
    if (const auto* player = other.GetComponent<Player>()) player->Sounds->SwitchToGroundSteps();
}

}  // namespace keyhole::characters
