/*
 * Turns and walks a character from the shared drag input. Each drag event sets a direction, turns
 * the body part of the way towards it and moves it ahead; letting go runs the idle step. Nothing
 * moves between drag events, as there is no frame update here.
 */
#include "characters/unwired/joystick_movement_control.h"

#include "core/input/input_handler.h"
#include "engine/physics/character_controller.h"
#include "engine/render/cameras/virtual_camera.h"

namespace keyhole::characters {

namespace {

constexpr float kIdleNoise = 0.5f;

}  // namespace

void JoystickMovementControl::Fields(engine::FieldVisitor& field) {
    field("moveSpeed", moveSpeed);
    field("rotationSpeed", rotationSpeed);
    field("camera", camera);
    field("joystickView", joystickView);
}

void JoystickMovementControl::OnCreated() {
    _characterController = GetComponent<engine::CharacterController>();
    Idle();
}

void JoystickMovementControl::OnEnabled() {
    // Paired with the removal on disabling, so that a disabled body does not answer the stick.
    core::InputHandler::OnDrag.Add(this, &JoystickMovementControl::DragHandler);
    core::InputHandler::OnUp.Add(this, &JoystickMovementControl::Idle);
}

void JoystickMovementControl::OnDisabled() {
    core::InputHandler::OnDrag.Remove(this);
    core::InputHandler::OnUp.Remove(this);
}

void JoystickMovementControl::UpdateTargetDirection(const core::InputResult& result) {
    const Vec2 direction = engine::Normalized(result.MovementDirection);
    // The stick's up becomes the world's z: (3, 4) turns into (0.6, 0, 0.8). The length is lost,
    // so a slight push walks as fast as a full one.
    _targetDirection = {direction.x, 0, direction.y};
}

void JoystickMovementControl::DragHandler(const core::InputResult& result) {
    UpdateTargetDirection(result);
    if (joystickView) joystickView->SetLocalPosition(Vec3(result.MovementDirection, 0));
    engine::Transform& body = GetTransform();
    // A centred stick gives no direction to look along, so the body keeps its heading.
    if (_targetDirection != Vec3(0)) {
        // The field is in radians but the turn is in degrees: a speed of 3.14 over 0.02 seconds
        // allows about 3.6 degrees.
        const float turn = rotationSpeed * engine::kRadToDeg * Time::Delta();
        body.SetRotation(engine::RotateTowards(body.Rotation(), engine::LookRotation(_targetDirection), turn));
    }
    // Comes after the turn, so the walk follows the new heading. It takes a speed per second; the
    // step below, scaled by the frame time, is for the log.
    _characterController->SimpleMove(body.Forward() * moveSpeed);
    const Vec3 step = body.Forward() * moveSpeed * Time::Delta();
    Log::Info("SPEED: ({:.2f}, {:.2f}, {:.2f})", step.x, step.y, step.z);
}

void JoystickMovementControl::Idle() {
    _targetDirection = GetTransform().Forward();
    UpdateNoise(kIdleNoise, kIdleNoise);
}

void JoystickMovementControl::UpdateNoise(float amplitude, float frequency) {
    // Both the camera and its noise may be absent, and then nothing happens.
    if (auto* noise = camera ? camera->GetComponent<engine::CameraNoise>() : nullptr)
        noise->SetGains(amplitude, frequency);
}

}  // namespace keyhole::characters
