/*
 * Opens a level's exits and shuts them again. A victim who enters the trigger with the key causes
 * Open, which plays the sound loaded at creation and hands over to ClearTheWay, where a hinged
 * door swings and a train door fires its animator. A separate trigger closes the train's doors.
 */
#include "mechanics/repair/doors.h"

#include "characters/player/player.h"
#include "core/audio/audio_controller.h"
#include "core/constants/hashes.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"

namespace keyhole::mechanics {

namespace {

constexpr float kOpenYaw = -110;
constexpr float kSwingTime = 0.15f;

}  // namespace

void ExitDoorItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("audioSource", audioSource);
}

void ExitDoorItem::Open() {
    // The exchange returns the old flag, so the sound belongs to the first opening alone.
    // ClearTheWay still runs on later calls, which lets a door that was swung shut open again.
    if (!std::exchange(isOpen, true)) audioSource->Play();
    ClearTheWay();
}

void ExitDoorItem::Finish() {
    RepairItem::Finish();
    if (_animator) _animator->SetTrigger(core::AnimatorHash::Use);
}

void ExitDoorItem::OnCreated() {
    RepairItem::OnCreated();
    _animator = GetComponentInChildren<engine::Animator>();
    core::AudioController::Instance->LoadOn(*audioSource, core::AudioType::DoorOpen);
}

void ExitDoorItem::OnTriggerEntered(engine::Collider& other) {
    const auto* player = other.GetComponentInParent<characters::Player>();
    if (player && player->role == characters::UnitRole::Victim && player->HasKey) Open();
}

void DoorRepairItem::Fields(engine::FieldVisitor& field) {
    ExitDoorItem::Fields(field);
    field.Required("collider", collider);
    field.Required("door", door);
}

void DoorRepairItem::ClearTheWay() {
    collider->SetEnabled(false);
    Swing(kOpenYaw);
}

void DoorRepairItem::OnFrame() {
    if (engine::GetInput().WasPressed(engine::Key::Down)) Open();
}

// Replaces just the yaw and keeps the door's own tilt: angles of (5, 0, 0) become (5, -110, 0)
// when opening.
void DoorRepairItem::Swing(float yaw) {
    const Vec3 angles = door->LocalEulerAngles();
    tween::LocalRotate(*door, engine::Euler(angles.x, yaw, angles.z), kSwingTime).SetEase(Ease::EaseInSine);
}

void TrainDoorItem::Fields(engine::FieldVisitor& field) {
    ExitDoorItem::Fields(field);
    field("collider", collider);
}

void TrainDoorItem::Close() {
    _animator->SetTrigger(core::AnimatorHash::Close);
}

// Close does not switch these blockers back on, so the way stays passable for the colliders' part.
void TrainDoorItem::ClearTheWay() {
    for (const auto& blocker : collider) blocker->SetEnabled(false);
    _animator->SetTrigger(core::AnimatorHash::Use);
}

void CloseDoorTrigger::OnTriggerEntered(engine::Collider& other) {
    // Neither role nor key matters here, unlike at the exit itself.
    if (other.GetComponentInParent<characters::Player>()) trainDoorItem->Close();
}

}  // namespace keyhole::mechanics
