#pragma once

#include "mechanics/repair/repair_item.h"

namespace keyhole::engine {
class AudioSource;
class SpriteRenderer;
}  // namespace keyhole::engine

namespace keyhole::mechanics {

/// A crate that bursts, and lets birds out.
class BoxRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::AudioSource> BrokenSource;
    Ref<engine::AudioSource> BirdsSource;
};

/// A fallen camera that jumps back to its place.
class CameraRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    float placeCameraDuration = 0.5f;
    float placeCameraJumpHeight = 0.5f;
    Curve placeCameraEase;
    Ref<engine::Transform> placeCameraPoint;
    Ref<engine::Transform> camera;
};

/// A computer that clatters while it is worked on, and then shows its result.
class ComputerRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Object> result;

private:
    void PlaySound() override;
};

/// Something that buzzes and sparks until it is switched off.
class ElectricityRepairItem : public RepairItem {
public:
    void Finish() override;

private:
    void OnCreated() override;

    Ref<engine::AudioSource> _audioSource;
};

/// A daub that fades as the bar fills.
class PaintRepairItem : public RepairItem {
private:
    void OnCreated() override;
    void PlaySound() override;
    void Process(float progression) override;

    Ref<engine::SpriteRenderer> _paint;
};

/// A tentacle that is pulled into the player's hands.
class TentacleRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> tentacle;
    Vec3 pickScale{1};
};

}  // namespace keyhole::mechanics
