#pragma once

#include "engine/engine.h"
#include "engine/widgets/controls/joystick.h"

namespace keyhole::core {

class InputHandler;

/// The part of the screen that turns the view when it is dragged.
class RotationInputView : public engine::Widget, public engine::DragHandler {
public:
    void Construct(InputHandler* handler);

    void OnDrag(const engine::PointerEvent& event) override;
    bool TakesManyFingers() const override { return true; }

    Event<> DragCallback;

private:
    Ref<InputHandler> _handler;
};

/// The round's touch controls, which are shown and hidden together with this object.
class GameInputs : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void ShowRotationJoystick() { rotationJoystick->SetActive(true); }
    void HideRotationJoystick() { rotationJoystick->SetActive(false); }
    void ShowMoveJoystick() { moveJoystick->SetActive(true); }
    void HideMoveJoystick() { moveJoystick->SetActive(false); }
    void ShowMoveInvisibleJoystick() { moveInvisibleJoystick->SetActive(true); }
    void HideMoveInvisibleJoystick() { moveInvisibleJoystick->SetActive(false); }

    Ref<engine::Joystick> rotationJoystick;
    Ref<engine::Joystick> moveJoystick;
    Ref<engine::Joystick> moveInvisibleJoystick;
    Ref<RotationInputView> rotationInputView;
};

}  // namespace keyhole::core
