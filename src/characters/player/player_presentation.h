#pragma once

#include "engine/engine.h"

namespace keyhole::flow {
class ExitRoom;
}

namespace keyhole::characters {

class PlayerAnimator;
class RagdollController;

/// The player's character as the result screens show it, from outside.
class PlayerPresentation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Victory();
    void Lose();
    void PlayStanding();
    /// Faces open space, so that the camera has room in front of it.
    void RotateToFreeDirection();
    /// Knocks it over, in the next frame.
    void Push(Vec3 direction);
    /// Keeps `cameraFramePoint` between the fallen body and that one, so that a camera beyond the body shows both.
    void FrameWith(Ref<const engine::Transform> other) { _framedWith = other; }
    /// Walks it along the room's points.
    void PlayElevatorAnimation(const flow::ExitRoom& room, float delay = 0.2f);
    /// The skin's; none without a skin.
    RagdollController* Ragdoll() const;

    engine::LayerMask findFreeDirectionsLayers;
    Ref<engine::Transform> cameraFollowPoint;
    Ref<engine::Transform> cameraLookPoint;
    /// Goes along with the tumbling body and points the way that it was pushed, or away from what it is framed with, so
    /// that a camera can keep it in sight.
    Ref<engine::Transform> cameraFallPoint;
    Ref<engine::Transform> cameraFramePoint;
    Ref<engine::Object> skin;  ///< Destroyed when the presentation is hidden.

protected:
    void OnDisabled() override;

private:
    void OnLateFrame() override;

    PlayerAnimator& SkinAnimator() const;
    Routine PushRoutine(Vec3 direction);
    void WalkTo(Ref<const flow::ExitRoom> room, std::size_t point);

    Ref<RagdollController> _ragdoll;  ///< Once pushed.
    Ref<const engine::Transform> _framedWith;
    Tween _walk;
};

/// A hunter as a result screen could show it, from outside.
class HunterPresentation : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    /// The body's animator, taken when the presentation is made; none without one.
    PlayerAnimator* Animator() const { return _animator; }

    engine::LayerMask findFreeDirectionsLayers;
    Ref<engine::Transform> forwardCameraPoint;

private:
    void OnCreated() override;

    Ref<PlayerAnimator> _animator;
};

}  // namespace keyhole::characters
