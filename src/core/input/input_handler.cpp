/*
 * Merges two movement sticks and the keys into one stream of OnDown, OnDrag and OnUp. Stick
 * presses arrive through the callbacks set in Listen, while deflection and keys are polled in
 * OnFrame. The result is shared by all sources, and Read overwrites its movement part before each
 * notification. A held stick takes precedence over the keys, and _keysSteer remembers whether the
 * keys own the current press.
 */
#include "core/input/input_handler.h"

#include "core/input/game_inputs.h"
#include "engine/platform/input.h"

namespace keyhole::core {

namespace {

using engine::Joystick;
using engine::Key;

constexpr float kDeadZone = 0.01f;

bool IsShown(const Joystick* joystick) {
    return joystick && joystick->IsActiveAndEnabled();
}

Vec2 KeyAxes() {
    const engine::Input& input = engine::GetInput();
    // Opposite keys cancel out. D with W gives (1, 1), scaled to about (0.71, 0.71), so that a
    // diagonal is no faster than a straight line.
    return engine::Normalized(
        Vec2(input.IsHeld(Key::D) - input.IsHeld(Key::A), input.IsHeld(Key::W) - input.IsHeld(Key::S)));
}

}  // namespace

void InputHandler::Fields(engine::FieldVisitor& field) {
    field("movementJoystick", _movementJoystick);
    field("movementInvisibleJoystick", _movementInvisibleJoystick);
    field.Required("rotationJoystick", _rotationJoystick);
}

void InputHandler::OnCreated() {
    _current = this;
    if (_movementJoystick) Listen(*_movementJoystick);
    if (_movementInvisibleJoystick) Listen(*_movementInvisibleJoystick);
    _rotationJoystick->Construct(this);
}

void InputHandler::Listen(Joystick& joystick) {
    joystick.PointerDown.Add(this, [this, &joystick] {
        // The stick takes the press over from the keys. With the flag still set, FollowKeys would
        // see the keys give way in the next frame and raise OnUp under a held stick.
        _keysSteer = false;
        SetDown(true, joystick.Axes());
    });
    joystick.PointerUp.Add(this, [this] {
        // With two sticks held, only the release of the last one ends the press.
        if (!IsStickHeld()) SetDown(false, Vec2(0));
    });
}

void InputHandler::OnFrame() {
    for (const Joystick* joystick : {_movementInvisibleJoystick.Get(), _movementJoystick.Get()}) {
        if (!IsShown(joystick) || joystick->Distance() <= kDeadZone) continue;
        Read(joystick->Axes());
        Drag();
    }
    FollowKeys();
}

void InputHandler::FollowKeys() {
    // Without a movement joystick the keys always count; with one, they count only while either
    // stick is shown.
    const bool mayMove = !_movementJoystick || IsShown(_movementJoystick) || IsShown(_movementInvisibleJoystick);
    const Vec2 axes = mayMove && !IsStickHeld() ? KeyAxes() : Vec2(0);
    const bool steer = axes != Vec2(0);
    // The frame in which the keys start or stop raises OnDown or OnUp alone, and drags follow from
    // the next one. Going from W straight to D is no change here, so it only alters the drag.
    if (std::exchange(_keysSteer, steer) != steer) return SetDown(steer, axes);
    if (!steer) return;
    Read(axes);
    Drag();
}

bool InputHandler::IsStickHeld() const {
    return (_movementJoystick && _movementJoystick->IsHeld()) ||
           (_movementInvisibleJoystick && _movementInvisibleJoystick->IsHeld());
}

void InputHandler::Read(Vec2 axes) {
    _inputResult.MovementDirection = axes;
    // Axes of (1, 1) have a length of about 1.41, which is cut to 1.
    _inputResult.JoystickDistance = std::min(glm::length(axes), 1.0f);
}

void InputHandler::SetDown(bool isDown, Vec2 axes) {
    Read(axes);
    // Set before the event is raised, so that listeners that ask IsDown get the new state.
    _isDown = isDown;
    (isDown ? OnDown : OnUp).Raise(_inputResult);
}

void InputHandler::Rotate(Vec2 inputAxis) {
    _inputResult.RotationDirection = inputAxis;
    OnRotate.Raise(inputAxis);
}

void InputHandler::ActivateMovement() {
    if (_movementJoystick) _movementJoystick->SetActive(true);
}

void InputHandler::ActivateRotation() {
    _rotationJoystick->SetActive(true);
}

void InputHandler::DeactivateInput() {
    // Ends a press by the keys at once; the cleared flag keeps FollowKeys from raising a second
    // OnUp for it.
    if (std::exchange(_keysSteer, false)) SetDown(false, Vec2(0));
    if (_movementJoystick) _movementJoystick->SetActive(false);
    _rotationJoystick->SetActive(false);
}

}  // namespace keyhole::core
