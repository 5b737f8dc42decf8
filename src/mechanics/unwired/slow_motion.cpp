/*
 * Fades the time scale, and if asked the physics step with it, to a target value. The controller
 * keeps one animation at a time, and Reset returns both to normal at once.
 */
#include "mechanics/unwired/slow_motion.h"

#include "engine/time/fixed_step.h"

namespace keyhole::mechanics {

namespace {

engine::FixedStep& Step() {
    return engine::GetWorld().Use<engine::FixedStep>();
}
float StepScale() {
    return Step().Seconds() / engine::kFixedStep;
}
void SetStepScale(float scale) {
    Step().SetSeconds(scale * engine::kFixedStep);
}

}  // namespace

void SlowMotionAnimation::Fields(engine::FieldVisitor& field) {
    field("targetValue", targetValue);
    field("duration", duration);
    field("ease", ease);
    field("useFixedDeltaTime", useFixedDeltaTime);
}

Tween SlowMotionAnimation::Play() const {
    // In scaled time the fade would slow itself down, and a target of 0 might never be reached.
    const Tween sequence = tween::Sequence(nullptr).SetRealTime();
    sequence.Append(tween::To(nullptr, &Time::Scale, &Time::SetScale, targetValue, duration).SetEase(ease));
    // At a time scale of 0.2, a step of 0.2 times the normal keeps the number of physics steps per
    // real second unchanged.
    if (useFixedDeltaTime)
        sequence.Join(tween::To(nullptr, &StepScale, &SetStepScale, targetValue, duration).SetEase(ease));
    return sequence;
}

void SlowMotionController::Fields(engine::FieldVisitor& field) {
    field.Required("enterSlowAnimation", enterSlowAnimation);
    field.Required("exitSlowAnimation", exitSlowAnimation);
}

void SlowMotionController::Play(const SlowMotionAnimation& animation) {
    _animation.Kill();
    _animation = animation.Play();
}

void SlowMotionController::Reset() {
    // A fade still running would overwrite the values set below.
    _animation.Kill();
    Time::SetScale(1);
    SetStepScale(1);
}

}  // namespace keyhole::mechanics
