#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class CharacterController;
class VirtualCamera;
}  // namespace keyhole::engine

namespace keyhole::core {
struct InputResult;
}

namespace keyhole::characters {

/// Steering for a view from outside: the body turns the way that the stick points, and walks ahead.
class JoystickMovementControl : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void DragHandler(const core::InputResult& result);
    void Idle();
    void UpdateTargetDirection(const core::InputResult& result);
    void UpdateNoise(float amplitude, float frequency);

    float moveSpeed = 0;
    float rotationSpeed = 0;  ///< Radians a second.
    Ref<engine::VirtualCamera> camera;
    Ref<engine::Transform> joystickView;  ///< A marker that shows the stick.

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<engine::CharacterController> _characterController;
    Vec3 _targetDirection{0};
};

}  // namespace keyhole::characters
