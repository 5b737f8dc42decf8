/*
 * Finishes the archive's tasks by combining the shared RepairItem part with sounds, animator
 * triggers and tweens. The tentacle box loads its two sounds at creation so that Finish merely
 * plays them, while the shelves silence their source and pull the arms back.
 */
#include "mechanics/repair/kinds/archive_items.h"

#include "core/audio/audio_controller.h"
#include "engine/audio/audio_source.h"
#include "mechanics/repair/finish_steps.h"

namespace keyhole::mechanics {

using core::AudioType;

namespace {

constexpr float kArmsDepth = -2.3f;
constexpr float kArmsTime = 0.25f;

}  // namespace

void ArchiveTentaclesRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("boxAudioSource", boxAudioSource);
    field.Required("tentacleAudioSource", tentacleAudioSource);
}

void ArchiveTentaclesRepairItem::Finish() {
    RepairItem::Finish();
    steps::UseChildAnimator(*this);
    boxAudioSource->Play();
    tentacleAudioSource->Play();
}

void ArchiveTentaclesRepairItem::OnCreated() {
    RepairItem::OnCreated();
    core::AudioController::Instance->LoadOn(*boxAudioSource, AudioType::ArmShelvesOff);
    core::AudioController::Instance->LoadOn(*tentacleAudioSource, AudioType::Tentacle);
}

void ArmShelvesRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("itemsToHide", itemsToHide);
    field.Required("audioSource", audioSource);
}

void ArmShelvesRepairItem::Finish() {
    RepairItem::Finish();
    audioSource->Stop();
    // The animator goes off before the arms are tweened, since a running one could overwrite the
    // positions that HideItems sets.
    DisableAnimator();
    HideItems();
}

void ArmShelvesRepairItem::DisableAnimator() {
    steps::StopChildAnimator(*this);
}

void ArmShelvesRepairItem::HideItems() {
    for (const auto& arm : itemsToHide) {
        // The arms move at the same time, to a local depth of -2.3 in 0.25 seconds, and an arm is
        // hidden when its own tween ends.
        steps::HideAfter(tween::LocalMove(*arm, tween::Axis::Z, kArmsDepth, kArmsTime).SetEase(Ease::EaseInSine), *arm);
    }
}

void LevelRepairItem::Finish() {
    RepairItem::Finish();
    // Sound and animator are both optional, because these steps skip a missing child.
    steps::PlayChildSound(*this);
    steps::UseChildAnimator(*this);
}

}  // namespace keyhole::mechanics
