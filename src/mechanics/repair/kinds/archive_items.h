#pragma once

#include "mechanics/repair/repair_item.h"

namespace keyhole::engine {
class AudioSource;
}

namespace keyhole::mechanics {

/// A box that is shut on the tentacles in it.
class ArchiveTentaclesRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::AudioSource> boxAudioSource;
    Ref<engine::AudioSource> tentacleAudioSource;

private:
    void OnCreated() override;
};

/// Shelves whose groping arms draw back.
class ArmShelvesRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;
    void DisableAnimator();

    std::vector<Ref<engine::Transform>> itemsToHide;
    Ref<engine::AudioSource> audioSource;

private:
    void HideItems();
};

/// A lever, or anything else that moves with a sound.
class LevelRepairItem : public RepairItem {
public:
    void Finish() override;
};

}  // namespace keyhole::mechanics
