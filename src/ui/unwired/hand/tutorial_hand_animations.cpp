/*
 * Builds the hand's gestures from tweens. The base class's Activate starts an endless sequence and
 * hands it to AppendGesture, where a subclass adds its steps, built from shared pieces such as
 * Scale and Tilt. Points are read once, when the gesture is built, so a target that moves later is
 * followed only after another Activate. TutorialHandMoveAnimation stands outside that scheme and
 * runs a single tween on its own object.
 */
#include "ui/unwired/hand/tutorial_hand_animations.h"

namespace keyhole::ui {

namespace {

constexpr float kPressedScale = 0.65f;
constexpr float kPressedTilt = 18;
constexpr float kPressSeconds = 0.25f;
constexpr float kBeatSeconds = 0.2f;

// The tween's callback holds mover by reference, so mover must outlive it.
Tween MoveBetween(engine::Transform& mover, Vec3 from, Vec3 to, float duration) {
    return tween::Value(&mover, from, to, duration, [&mover](Vec3 position) { mover.SetPosition(position); });
}

}  // namespace

void TutorialHandAnimation::Activate() {
    // Without this the earlier endless sequence would go on moving the hand along with the new
    // one.
    Deactivate();
    _animation = tween::Sequence(this).SetLoops(Tween::kForever);
    // The sequence is passed by value but as a handle, so the steps land in _animation.
    AppendGesture(_animation);
}

Tween TutorialHandAnimation::Scale(float from, float to, float duration) const {
    return tween::Value(hand, from, to, duration, [this](float scale) { hand->SetLocalScale(Vec3(scale)); })
        .SetEase(Ease::Linear);
}

Tween TutorialHandAnimation::Tilt(float from, float to) const {
    return tween::Value(hand, from, to, kPressSeconds,
                        [this](float angle) {
                            hand->SetLocalEulerAngles({0, 0, angle});
                        })
        .SetEase(Ease::Linear);
}

void TutorialHandClickAnimation::Fields(engine::FieldVisitor& field) {
    TutorialHandAnimation::Fields(field);
    field("clickPoint", clickPoint);
}

void TutorialHandClickAnimation::AppendGesture(Tween sequence) {
    hand->SetPositionAndRotation(clickPoint->Position(), {});
    // One round lasts 0.7 seconds: 0.25 down, 0.25 up and a rest of 0.2.
    sequence.Append(Scale(1, kPressedScale, kPressSeconds))
        .Append(Scale(kPressedScale, 1, kPressSeconds))
        .AppendInterval(kBeatSeconds);
    // Only the first click tilts.
    tween::Sequence(this).Append(Tilt(0, kPressedTilt)).Append(Tilt(kPressedTilt, 0));
}

void TutorialHandDragAnimation::Fields(engine::FieldVisitor& field) {
    TutorialHandAnimation::Fields(field);
    field("handImage", handImage);
    field("from", from);
    field("to", to);
    field("camera", camera);
}

void TutorialHandDragAnimation::AppendGesture(Tween sequence) {
    constexpr float kDragSeconds = 0.75f;
    constexpr float kLastAlpha = 0.15f;
    const Vec3 start = camera->WorldToScreenPoint(from->Position());
    const Vec3 end = camera->WorldToScreenPoint(to->Position());
    // A round leaves the hand at the end point, so the next must first put it back.
    sequence.AppendCallback([this, start] { hand->SetPosition(start); });
    sequence.Append(Scale(0, 1, kBeatSeconds)).Join(Fade(0, 1)).AppendInterval(kBeatSeconds);
    sequence.Append(Scale(1, kPressedScale, kPressSeconds)).Join(Tilt(0, kPressedTilt));
    sequence.Append(MoveBetween(*hand, start, end, kDragSeconds));
    sequence.Append(Scale(kPressedScale, 1, kPressSeconds)).Join(Tilt(kPressedTilt, 0)).AppendInterval(kBeatSeconds);
    // The fade stops at 0.15, but the scale reaches 0, so the hand still vanishes. A whole round
    // lasts 2.05 seconds.
    sequence.Append(Scale(1, 0, kBeatSeconds)).Join(Fade(1, kLastAlpha));
}

Tween TutorialHandDragAnimation::Fade(float fromAlpha, float toAlpha) const {
    return tween::Value(handImage, fromAlpha, toAlpha, kBeatSeconds,
                        [this](float alpha) { handImage->SetAlpha(alpha); })
        .SetEase(Ease::Linear);
}

void TutorialHandMoveAnimation::Fields(engine::FieldVisitor& field) {
    field("duration", duration);
    field("ease", ease);
    field("loops", loops);
    field("loopType", loopType);
    field("from", from);
    field("to", to);
}

void TutorialHandMoveAnimation::Activate() {
    Deactivate();
    _tween =
        MoveBetween(GetTransform(), from->Position(), to->Position(), duration).SetEase(ease).SetLoops(loops, loopType);
}

}  // namespace keyhole::ui
