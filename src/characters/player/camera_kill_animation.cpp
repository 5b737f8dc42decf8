/*
 * Animates the lens distortion of the volume's current profile. The pinch eases in after a
 * one-frame wait, and the release runs back to zero and then switches the effect off. Both share
 * one tween, so either replaces the other.
 */
#include "characters/player/camera_kill_animation.h"

#include "engine/render/post_volume.h"

namespace keyhole::characters {

namespace {

constexpr float kPinch = -0.75f;
constexpr float kPinchSeconds = 0.17f;
constexpr float kReleaseSeconds = 0.04f;

}  // namespace

void CameraKillAnimation::Fields(engine::FieldVisitor& field) {
    field.Required("volume", volume);
}

engine::LensDistortion* CameraKillAnimation::Lens() const {
    engine::PostProfile* profile = volume ? volume->profile.Get() : nullptr;
    return profile && profile->lensDistortion ? &*profile->lensDistortion : nullptr;
}

Routine CameraKillAnimation::StartAnimationWithDelay() {
    co_await NextFrame();
    DoLensDistortion();
}

void CameraKillAnimation::DoLensDistortion() {
    if (!Lens()) return;
    Lens()->active = true;
    AnimateLens(kPinchSeconds, [](float t) { return engine::Eased(Ease::EaseOutSine, t); });
}

void CameraKillAnimation::AnimateBack() {
    if (!Lens()) return;
    AnimateLens(kReleaseSeconds, [](float t) { return 1 - t; }).OnComplete([lens = Lens()] { lens->active = false; });
}

Tween CameraKillAnimation::AnimateLens(float seconds, float (*pinchAt)(float)) {
    _animation.Kill();
    const auto pinch = [lens = Lens(), pinchAt](float t) { lens->intensity = kPinch * pinchAt(t); };
    // Applied at once, so no frame shows an old intensity: the pinch starts from 0, the release
    // from the full -0.75.
    pinch(0);
    return _animation = tween::Progress(this, seconds, pinch);
}

void CameraKillAnimation::Clear() {
    _animation.Kill();
    // Also cancels a start that is still waiting for its next frame.
    StopAllRoutines();
    if (Lens()) Lens()->active = false;
}

}  // namespace keyhole::characters
