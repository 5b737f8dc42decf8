/*
 * Moves and turns the player's body from input. Move eases the stick, builds a velocity along the
 * body's axes and passes it to the character controller, so Initialize must have run first. Rotate
 * adds input to a pair of target angles and eases towards them, yaw on the body and pitch on the
 * orientation.
 */
#include "characters/player/movement_control.h"

#include "core/input/input_handler.h"
#include "engine/physics/character_controller.h"
#include "engine/render/cameras/virtual_camera.h"

namespace keyhole::characters {

namespace {

/// Beyond this deflection the stick adds the acceleration.
constexpr float kStickEdge = 0.8f;
constexpr float kSpeedNearVictim = 4.5f;
constexpr float kSinkSpeed = 4;
constexpr float kSmallStep = 0.005f;

}  // namespace

void MovementControl::Fields(engine::FieldVisitor& field) {
    field("moveSpeed", moveSpeed);
    field("rotationConstraints", rotationConstraints);
    field("rotationPower", rotationPower);
    field("rotationSpeed", rotationSpeed);
    field("camera", camera);
    field.Required("orientation", _orientation);
}

void MovementControl::Initialize() {
    _characterController = GetComponent<engine::CharacterController>();
}

void MovementControl::Construct(const core::Vector2Range& sensitivity) {
    _sensitivityValuesRange = sensitivity;
    _canSlowDown = false;
    // Applies the stored setting to the new range, as it may have been set before there was one.
    SetSensitivity(_sensitivityProgressionValue);
    ResetTargetRotation();
}

void MovementControl::ResetTargetRotation() {
    _orientation->SetLocalRotation(Quat());
    // Read after the reset above. DeltaAngle makes the pitch signed, so 350 becomes -10 and can be
    // clamped.
    _rotationAngles = {engine::DeltaAngle(0, _orientation->EulerAngles().x), GetTransform().EulerAngles().y};
}

void MovementControl::SetSensitivity(float value) {
    _sensitivityProgressionValue = value;
    if (_sensitivityValuesRange) rotationSensitivity = core::Range::Lerp(*_sensitivityValuesRange, value);
}

void MovementControl::UpdateSpeed(float speed, float acceleration) {
    moveSpeed = speed;
    _acceleration = acceleration;
}

float MovementControl::ApplyEase(float axis) {
    // The ease works on the size and the sign is put back: -0.5 gives about -0.29.
    return std::copysign(engine::Eased(Ease::EaseInSine, std::abs(axis)), axis);
}

void MovementControl::Move(const core::InputResult& result) {
    // A stick at 0.9 is halfway from the edge to 1 and adds half the acceleration.
    const float speed = moveSpeed + _acceleration * engine::InverseLerp(kStickEdge, 1, result.JoystickDistance);
    const engine::Transform& body = GetTransform();
    Vec3 velocity = speed * (body.Right() * ApplyEase(result.MovementDirection.x) +
                             body.Forward() * ApplyEase(result.MovementDirection.y));
    // Shortens the velocity but keeps its direction. A zero velocity never gets to the
    // normalizing.
    if (_canSlowDown && glm::length(velocity) > kSpeedNearVictim)
        velocity = glm::normalize(velocity) * kSpeedNearVictim;

    _characterController->Move(velocity * Time::Delta());
    // Sinking is a separate move, so it does not count in the direction and progression stored
    // below.
    _characterController->Move(-engine::kUp * kSinkSpeed * Time::Delta());
    MovementDirection = velocity;
    SpeedProgression = engine::InverseLerp(0, moveSpeed + _acceleration, glm::length(velocity));
}

void MovementControl::UpdateTargetRotation(Vec2 rotationVector) {
    const Vec2 turn = rotationPower * rotationVector * rotationSensitivity;
    // Pitch is clamped, while yaw may grow past a full turn.
    _rotationAngles = {core::Range::Clamp(rotationConstraints, _rotationAngles.x - turn.y), _rotationAngles.y + turn.x};
}

void MovementControl::Rotate(Vec2 rotationVector) {
    UpdateTargetRotation(rotationVector);
    // A share of the remaining angle, not a fixed step: 0.02 s at speed 10 covers a fifth of it in
    // this frame.
    const float amount = Time::Delta() * rotationSpeed;
    engine::Transform& body = GetTransform();
    body.SetRotation(engine::Slerp(body.Rotation(), engine::Euler(0, _rotationAngles.y, 0), amount));
    _orientation->SetLocalRotation(
        engine::Slerp(_orientation->LocalRotation(), engine::Euler(_rotationAngles.x, 0, 0), amount));
}

void MovementControl::StopRun() {
    IsRunning = false;
    MovementDirection = Vec3(0);
}

void MovementControl::MoveSmallStep() {
    // A fixed step along the world's forward axis, whatever the frame time or the body's heading.
    _characterController->Move(engine::kForward * kSmallStep);
}

void MovementControl::UpdateNoise(float amplitude, float frequency) {
    if (auto* noise = camera ? camera->GetComponent<engine::CameraNoise>() : nullptr)
        noise->SetGains(amplitude, frequency);
}

}  // namespace keyhole::characters
