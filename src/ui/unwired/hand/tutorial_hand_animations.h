/*
 * Declares gestures that can be started and stopped through IActivatable, and one move that stands
 * alone. Activate and Deactivate are final in the base, which owns the looping sequence; a
 * subclass supplies its steps in AppendGesture and visits its own fields after the base's.
 */
#pragma once

#include "core/routines/activatable.h"
#include "engine/widgets/widgets.h"
#include "ui/unwired/hand/snap_points.h"

namespace keyhole::ui {

/// One gesture of the hand, repeated until it is deactivated.
class TutorialHandAnimation : public engine::Component, public core::IActivatable {
public:
    void Fields(engine::FieldVisitor& field) override { field("hand", hand); }

    void Activate() final;
    void Deactivate() final { _animation.Kill(); }

    Ref<engine::Transform> hand;

protected:
    // Called once for each Activate, not for each loop, so a step that must happen every round has
    // to be appended to the sequence.
    virtual void AppendGesture(Tween sequence) = 0;
    Tween Scale(float from, float to, float duration) const;
    Tween Tilt(float from, float to) const;

private:
    Tween _animation;
};

class TutorialHandClickAnimation : public TutorialHandAnimation {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<SnapPoint> clickPoint;

private:
    void AppendGesture(Tween sequence) override;
};

// Behaves as its base does; the separate type limits what zoomButtonClickAnimation can refer to.
class TutorialHandWithButtonClickAnimation : public TutorialHandClickAnimation {};

/// Drags between the screen points of two places in the world.
class TutorialHandDragAnimation : public TutorialHandAnimation {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<Image> handImage;
    Ref<engine::Transform> from;
    Ref<engine::Transform> to;
    Ref<engine::Camera> camera;

private:
    void AppendGesture(Tween sequence) override;
    Tween Fade(float fromAlpha, float toAlpha) const;
};

/// Moves its own object between two others.
class TutorialHandMoveAnimation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Activate();
    void Deactivate() { _tween.Kill(); }

    float duration = 1;
    Curve ease;
    // 1 plays the move once, and Tween::kForever repeats it without end.
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    Ref<engine::Transform> from;
    Ref<engine::Transform> to;

private:
    Tween _tween;
};

}  // namespace keyhole::ui
