/*
 * Drives a bot through its navigation agent: it hands over destinations, sets speeds, and asks in
 * every frame whether the bot has arrived. Initialize has to come first, since the other methods
 * use the agent and the obstacle without checking for them. SetTargetPosition enables the agent
 * again after StopMove has disabled it.
 */
#include "characters/bots/nav_mesh_movement.h"

#include "engine/navigation/nav_mesh_surface.h"

namespace keyhole::characters {

namespace {

constexpr float kSampleDistance = 3;

}  // namespace

void NavMeshMovement::Initialize() {
    Agent = GetComponent<engine::NavMeshAgent>();
    Obstacle = GetComponent<engine::NavMeshObstacle>();
    Agent->Warp(GetTransform().Position());
}

void NavMeshMovement::Setup(float movementSpeed, float rotationSpeed, float walkingSpeed) {
    Agent->speed = _pursuitSpeed = movementSpeed;
    Agent->angularSpeed = rotationSpeed;
    _walkingSpeed = walkingSpeed;
}

// Scales only what the agent holds now. The stored speeds stay as they are, so the next
// SwitchToWalking or SwitchToPursuit sets an unscaled speed, while the turning speed keeps the
// factor.
void NavMeshMovement::ModifySpeed(float modifier) {
    Agent->speed *= modifier;
    Agent->angularSpeed *= modifier;
}

void NavMeshMovement::SetTargetPosition(Vec3 movePosition) {
    ActivateAgent();
    Agent->SetDestination(movePosition);
    Agent->isStopped = false;
}

// Unlike SetTargetPosition, this leaves a disabled agent disabled.
void NavMeshMovement::SetClosestTargetPosition(Vec3 movePosition) {
    const auto point = engine::NavMesh::SamplePosition(movePosition, kSampleDistance);
    if (!point) return;
    Agent->SetDestination(*point);
    Agent->isStopped = false;
}

void NavMeshMovement::StopMove() {
    if (!IsActive()) return;
    Agent->isStopped = true;
    DeactivateAgent();
}

void NavMeshMovement::ActivateObstacle() {
    Obstacle->SetEnabled(true);
}

void NavMeshMovement::DeactivateObstacle() {
    Obstacle->SetEnabled(false);
}

void NavMeshMovement::OnFrame() {
    if (!_arrivedCallback || Agent->isStopped || !IsArrived()) return;
    // A copy, since the callback may replace itself.
    const auto callback = _arrivedCallback;
    callback();
}

}  // namespace keyhole::characters
