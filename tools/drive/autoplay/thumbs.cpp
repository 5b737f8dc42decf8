/*
 * Plays by touch with two fingers, feeding presses, moves and lifts into the input. Steer holds
 * the left finger on a joystick and Drag sweeps the right one over the look area. Both are meant
 * for repeated calls, since each finger remembers its control and place between them.
 */
#include "drive/autoplay/thumbs.h"

#include "engine/widgets/controls/joystick.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_system.h"

namespace keyhole::drive {

using engine::TouchPhase;

namespace {

/// In fractions of the screen: where each thumb rests when its control does not say, and how far the right one strays.
const Vec2 kStickPlace{0.15f, 0.25f};
const Vec2 kLookPlace{0.62f, 0.55f};
constexpr float kLookReach = 0.2f;

}  // namespace

bool Thumbs::Finger::PressOn(const engine::Component& control, Vec2 point) {
    Lift();
    // Another widget may lie on top at that point; the finger then stays lifted and feeds no
    // press.
    if (engine::GetWidgets().ControlAt(point) != &control.GetObject()) return false;
    _control = &control;
    _down = true;
    start = position = point;
    engine::GetInput().FeedTouch(TouchPhase::Down, _id, point);
    return true;
}

void Thumbs::Finger::MoveTo(Vec2 point) {
    if (std::exchange(position, point) != point) engine::GetInput().FeedTouch(TouchPhase::Move, _id, point);
}

void Thumbs::Finger::Lift() {
    _control = nullptr;
    if (std::exchange(_down, false)) engine::GetInput().FeedTouch(TouchPhase::Up, _id, position);
}

void Thumbs::Steer(const core::GameInputs& inputs, Vec2 axes) {
    const auto shown = [](const engine::Joystick* stick) { return stick && stick->IsActiveAndEnabled(); };
    const engine::Joystick* stick =
        shown(inputs.moveInvisibleJoystick) ? inputs.moveInvisibleJoystick : inputs.moveJoystick;
    if (!shown(stick) || axes == Vec2(0)) return _left.Lift();
    // A stick that is no longer held is pressed afresh; the push follows in a later call.
    if (!_left.IsOn(*stick) || !stick->IsHeld()) {
        _left.PressOn(*stick,
                      stick->base ? Vec2(stick->base->GetTransform().Position()) : kStickPlace * engine::ScreenSize());
        return;
    }
    // Measured from where the finger went down: axes (1, 0) with radius 100 and scale 1.5 put it
    // 150 pixels to the right.
    _left.MoveTo(_left.start + axes * stick->radius * stick->GetTransform().WorldScale().x);
}

void Thumbs::Drag(const core::GameInputs& inputs, Vec2 pixels) {
    const core::RotationInputView& area = *inputs.rotationInputView;
    if (!area.IsActiveAndEnabled()) return _right.Lift();
    // On a screen 1000 pixels wide, a finger over 200 from its start is lifted and set down at
    // kLookPlace again, so a long turn can go on.
    const bool strayed = glm::distance(_right.position, _right.start) > kLookReach * engine::ScreenSize().x;
    if ((!_right.IsOn(area) || strayed) && !_right.PressOn(area, kLookPlace * engine::ScreenSize())) return;
    _right.MoveTo(_right.position + pixels);
}

void Thumbs::Lift() {
    _left.Lift();
    _right.Lift();
}

}  // namespace keyhole::drive
