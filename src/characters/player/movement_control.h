#pragma once

#include "core/values/ranges.h"
#include "engine/engine.h"

namespace keyhole::engine {
class CharacterController;
class VirtualCamera;
}  // namespace keyhole::engine

namespace keyhole::core {
struct InputResult;
}

namespace keyhole::characters {

/// Walks and turns the player: the body takes the yaw, and a pivot that carries the view takes the pitch.
class MovementControl : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Initialize();
    /// For each level. The range runs from the lowest sensitivity setting to the highest.
    void Construct(const core::Vector2Range& sensitivity);
    /// Levels the view and takes the body's yaw as it stands; for after the player was placed.
    void ResetTargetRotation();
    /// The setting, from 0 to 1.
    void SetSensitivity(float value);
    void UpdateSensitivityProgression(float value) { SetSensitivity(value); }
    void UpdateSpeed(float speed, float acceleration);
    void SetMoveSpeed(float value) { moveSpeed = value; }

    void Move(const core::InputResult& result);
    /// By a drag in pixels.
    void Rotate(Vec2 rotationVector);
    void UpdateTargetRotation(Vec2 rotationVector);
    void StopRun();
    /// Too short to see; it makes the controller leave whatever it overlaps.
    void MoveSmallStep();
    /// Holds the hunter to about its prey's pace, so that it does not run past.
    void SlowDownToVictim() { _canSlowDown = true; }
    void DisableSlowDown() { _canSlowDown = false; }
    void UpdateNoise(float amplitude, float frequency);
    /// Makes the middle of the stick finer.
    static float ApplyEase(float axis);

    float moveSpeed = 0;
    Vec2 rotationSensitivity{1};
    core::FloatRange rotationConstraints{-60, 60};  ///< The allowed pitch.
    float rotationPower = 0.2f;                     ///< Degrees a pixel, before sensitivity.
    float rotationSpeed = 0;                        ///< How fast the view follows the finger.
    Ref<engine::VirtualCamera> camera;

    bool IsRunning = false;
    Vec3 MovementDirection{0};   ///< The last move's velocity.
    float SpeedProgression = 0;  ///< That speed over the top speed.

private:
    float _acceleration = 0;
    Ref<engine::Transform> _orientation;
    Ref<engine::CharacterController> _characterController;
    Vec2 _rotationAngles{0};  ///< The target pitch and yaw.
    bool _canSlowDown = false;
    float _sensitivityProgressionValue = 0.5f;
    std::optional<core::Vector2Range> _sensitivityValuesRange;
};

}  // namespace keyhole::characters
