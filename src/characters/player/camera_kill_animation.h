#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class PostVolume;
struct LensDistortion;
}  // namespace keyhole::engine

namespace keyhole::characters {

/// Pinches the picture as the hunter swings, and lets go when the catch lands.
class CameraKillAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// From the next frame on.
    void StartAnimation() { StartRoutine(StartAnimationWithDelay()); }
    void DoLensDistortion();
    void AnimateBack();
    void Clear();

    Ref<engine::PostVolume> volume;

private:
    Routine StartAnimationWithDelay();
    /// None when the profile has no lens distortion.
    engine::LensDistortion* Lens() const;
    /// `pinchAt` maps the progress to a share of the full pinch.
    Tween AnimateLens(float seconds, float (*pinchAt)(float));

    Tween _animation;
};

}  // namespace keyhole::characters
