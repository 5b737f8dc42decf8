/*
 * Forwards drags over the look area to the InputHandler that Construct gave it, and names the
 * touch controls for the field visitor.
 */
#include "core/input/game_inputs.h"

#include "core/input/input_handler.h"

namespace keyhole::core {

void RotationInputView::Construct(InputHandler* handler) {
    _handler = handler;
}

void RotationInputView::OnDrag(const engine::PointerEvent& event) {
    if (_handler) _handler->Rotate(event.delta);
    // Raised after the handler has been told, and also when there is none.
    DragCallback.Raise();
}

void GameInputs::Fields(engine::FieldVisitor& field) {
    field("rotationJoystick", rotationJoystick);
    field("moveJoystick", moveJoystick);
    field("moveInvisibleJoystick", moveInvisibleJoystick);
    field("rotationInputView", rotationInputView);
}

}  // namespace keyhole::core
