#pragma once

#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace keyhole::engine {
class NavMeshObstacle;
}

namespace keyhole::characters {

/// Moves a bot over the level through the navigation agent beside it.
class NavMeshMovement : public engine::Component {
public:
    void Initialize();
    void Setup(float movementSpeed, float rotationSpeed, float walkingSpeed);

    void SwitchToWalking() { Agent->speed = _walkingSpeed; }
    void SwitchToPursuit() { Agent->speed = _pursuitSpeed; }
    void DecreaseSpeed() { Agent->speed = _pursuitSpeed * _decreaseSpeedMultiplier; }
    /// Takes the share of its running speed that DecreaseSpeed takes away.
    void SetDecreaseSpeedMultiplier(float value) { _decreaseSpeedMultiplier = 1 - value; }
    /// Multiplies the speed and the turning speed.
    void ModifySpeed(float modifier);

    /// Both enable and resume the agent.
    void SetTargetPosition(Vec3 movePosition);
    void StartMoveToPosition(Vec3 position) { SetTargetPosition(position); }
    /// Heads for the nearest walkable point; changes nothing when there is none nearby.
    void SetClosestTargetPosition(Vec3 movePosition);
    void StopMove();

    void ActivateAgent() { Agent->SetEnabled(true); }
    void DeactivateAgent() { Agent->SetEnabled(false); }
    void ActivateObstacle();
    void DeactivateObstacle();
    /// It runs in every frame in which the bot stands at its destination.
    void SetArrivedCallback(std::function<void()> callback) { _arrivedCallback = std::move(callback); }

    bool IsActive() const { return Agent->IsEnabled(); }
    bool IsArrived() const { return IsActive() && Agent->RemainingDistance() < Agent->stoppingDistance; }
    bool IsRun() const { return Agent->speed == _pursuitSpeed; }
    bool IsWalking() const { return Agent->speed == _walkingSpeed; }

    Ref<engine::NavMeshAgent> Agent;
    Ref<engine::NavMeshObstacle> Obstacle;

private:
    void OnFrame() override;

    std::function<void()> _arrivedCallback;
    float _pursuitSpeed = 0;
    float _walkingSpeed = 0;
    float _decreaseSpeedMultiplier = 1;
};

}  // namespace keyhole::characters
