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
    AnimateLens(0, kPinch, kPinchSeconds, Ease::EaseOutSine);
}

void CameraKillAnimation::AnimateBack() {
    if (Lens())
        AnimateLens(kPinch, 0, kReleaseSeconds, Ease::EaseOutQuad).OnComplete([lens = Lens()] {
            lens->active = false;
        });
}

Tween CameraKillAnimation::AnimateLens(float from, float to, float seconds, Ease ease) {
    _animation.Kill();
    engine::LensDistortion* lens = Lens();
    lens->intensity = from;
    return _animation =
               tween::Value(this, from, to, seconds, [lens](float value) { lens->intensity = value; }).SetEase(ease);
}

void CameraKillAnimation::Clear() {
    _animation.Kill();
    StopAllRoutines();
    if (Lens()) Lens()->active = false;
}

}  // namespace keyhole::characters
