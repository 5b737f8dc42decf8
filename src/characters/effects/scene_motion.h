#pragma once

#include "core/values/ranges.h"
#include "core/values/vector3_bool.h"

namespace keyhole::characters {

/// Keeps its object turning about one of its own axes.
class ConstantRotator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    float speed = 90;  ///< Degrees a second.
    Vec3 rotateAxis = engine::kUp;

private:
    void OnFrame() override;
};

/// Keeps its object's +z pointing at the camera.
class LookAtCamera : public engine::Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Face();
};

enum class UpdateType { EveryFrame, LateFrame, FixedStep };

/// Keeps its object where a target is, until the target falls below the floor.
class MoveFollower : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Activate() { isActive = true; }
    void Stop() { isActive = false; }
    void TryFollow();

    bool isActive = true;
    Ref<engine::Transform> target;
    UpdateType updateType = UpdateType::EveryFrame;
    core::Vector3Bool freezeAxis;
    bool hasBounds = false;
    core::FloatRange bounds;  ///< On x.

private:
    void OnFrame() override { FollowIn(UpdateType::EveryFrame); }
    void OnLateFrame() override { FollowIn(UpdateType::LateFrame); }
    void OnFixedStep() override { FollowIn(UpdateType::FixedStep); }
    void FollowIn(UpdateType phase);
};

}  // namespace keyhole::characters
