/*
 * Adds sounds, effects and movement to the shared repair cycle of RepairItem. The overrides hook
 * into different moments of it: OnCreated looks up children, PlaySound runs when filling begins,
 * Process follows the bar, and Finish plays the ending. Each override other than Process also
 * calls its base version, which keeps the task's own state going.
 */
#include "mechanics/repair/kinds/general_items.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "mechanics/repair/finish_steps.h"

namespace keyhole::mechanics {

using core::AudioType;

namespace {

constexpr float kSoundDelay = 0.1f;

}  // namespace

void BoxRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("BrokenSource", BrokenSource);
    field.Required("BirdsSource", BirdsSource);
}

void BoxRepairItem::Finish() {
    RepairItem::Finish();
    BrokenSource->Play();
    BirdsSource->PlayDelayed(kSoundDelay);
    steps::ShowChildEffect(*this);
}

void CameraRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("placeCameraDuration", placeCameraDuration);
    field("placeCameraJumpHeight", placeCameraJumpHeight);
    field("placeCameraEase", placeCameraEase);
    field.Required("placeCameraPoint", placeCameraPoint);
    field.Required("camera", camera);
}

void CameraRepairItem::Finish() {
    RepairItem::Finish();
    steps::PlayChildSound(*this, kSoundDelay);
    tween::Jump(*camera, placeCameraPoint->Position(), placeCameraJumpHeight, 1, placeCameraDuration)
        .SetEase(placeCameraEase);
}

void ComputerRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("result", result);
}

void ComputerRepairItem::Finish() {
    RepairItem::Finish();
    result->SetActive(true);
}

// Called once the start delay has passed, so the child's sound accompanies the work and not the
// result. The base call must stay: it starts the scanner and notes that there is a sound to stop
// later.
void ComputerRepairItem::PlaySound() {
    RepairItem::PlaySound();
    steps::PlayChildSound(*this);
}

void ElectricityRepairItem::Finish() {
    RepairItem::Finish();
    // Uses the source that has carried the loop since OnCreated.
    steps::PlayKind(*_audioSource, AudioType::ElectroOff, false);
    steps::HideChildEffect(*this);
    steps::UseChildAnimator(*this);
}

void ElectricityRepairItem::OnCreated() {
    RepairItem::OnCreated();
    _audioSource = GetComponentInChildren<engine::AudioSource>();
    steps::PlayKind(*_audioSource, AudioType::ElectroLoop, true);
}

void PaintRepairItem::OnCreated() {
    RepairItem::OnCreated();
    _paint = GetComponentInChildren<engine::SpriteRenderer>();
}

void PaintRepairItem::PlaySound() {
    RepairItem::PlaySound();
    steps::PlayChildSound(*this);
}

void PaintRepairItem::Process(float progression) {
    // The last step can overshoot, as 0.72 s of 0.7 s gives about 1.03, so the alpha is clamped to
    // 0. An interruption passes 0 and brings the paint back to full alpha.
    _paint->tint.a = engine::Clamp01(1 - progression);
}

void TentacleRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("tentacle", tentacle);
    field("pickScale", pickScale);
}

void TentacleRepairItem::Finish() {
    steps::PlayChildSound(*this);
    // The flight starts before the base call, so it is under way when RepairFinished is raised.
    // HandsCenter reads Player, so this Finish needs a player to be set.
    steps::FlyToHands(*tentacle, HandsCenter(), pickScale, steps::kSlowFlight);
    RepairItem::Finish();
}

}  // namespace keyhole::mechanics
