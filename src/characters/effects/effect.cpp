/*
 * Shows an object with its particles played from the start, and hides it again by a tween that
 * Hide and disabling both kill.
 */
#include "characters/effects/effect.h"

#include "engine/render/particles/particle_system.h"

namespace keyhole::characters {

void Effect::Fields(engine::FieldVisitor& field) {
    field("hideAfterFinish", hideAfterFinish);
    field("hideByParticleDelay", hideByParticleDelay);
    field("hideDelay", hideDelay);
    field("particleSystem", particleSystem);
}

void Effect::Show() {
    if (!particleSystem) particleSystem = GetComponentInChildren<engine::ParticleSystem>(true);
    SetActive(true);
    if (particleSystem) particleSystem->Restart();
    // Killed before the early return, so a hiding left from an earlier showing cannot cut this one
    // short.
    _hideDelayTween.Kill();
    if (!hideAfterFinish) return;
    const float delay = hideByParticleDelay && particleSystem ? particleSystem->duration : hideDelay;
    _hideDelayTween = tween::After(this, delay, [this] { Hide(); }).OutliveKillAll();
}

void Effect::Hide() {
    _hideDelayTween.Kill();
    SetActive(false);
}

}  // namespace keyhole::characters
