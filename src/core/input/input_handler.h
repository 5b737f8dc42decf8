#pragma once

#include "core/input/input_result.h"

namespace keyhole::engine {
class Joystick;
}

namespace keyhole::core {

class RotationInputView;

/// Turns the joysticks, the look area and the keys W, A, S and D into notifications. The keys count as a fully
/// deflected stick, while a joystick is shown and none is held.
class InputHandler : public engine::Component {
public:
    static inline Event<InputResult> OnDown;
    static inline Event<InputResult> OnDrag;  ///< In every frame in which a stick is deflected.
    static inline Event<InputResult> OnUp;
    static inline Event<Vec2> OnRotate;

    /// True between OnDown and OnUp.
    static bool IsDown() { return _current && _current->_isDown; }
    static void RemoveRotateAllListeners() { OnRotate.Clear(); }

    void Fields(engine::FieldVisitor& field) override;

    void ActivateMovement();
    void ActivateRotation();
    /// Lets go of the stick, and hides it and the look area.
    void DeactivateInput();

    void Drag() { OnDrag.Raise(_inputResult); }
    void Rotate(Vec2 inputAxis);

private:
    void OnCreated() override;
    void OnFrame() override;

    void Listen(engine::Joystick& joystick);
    void FollowKeys();
    bool IsStickHeld() const;
    void Read(Vec2 axes);
    void SetDown(bool isDown, Vec2 axes);

    static inline Ref<InputHandler> _current;

    Ref<engine::Joystick> _movementJoystick;
    Ref<engine::Joystick> _movementInvisibleJoystick;
    Ref<RotationInputView> _rotationJoystick;
    InputResult _inputResult;
    bool _isDown = false;
    bool _keysSteer = false;
};

}  // namespace keyhole::core
