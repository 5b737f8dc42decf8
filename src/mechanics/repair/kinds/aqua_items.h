#pragma once

#include "core/audio/audio_type.h"
#include "mechanics/repair/repair_item.h"

namespace keyhole::engine {
class AudioSource;
class ModelRenderer;
}  // namespace keyhole::engine

namespace keyhole::mechanics {

/// Two buttons, of which the player presses the one aimed at, or else the nearer.
class ButtonsRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;
    static Tween PressButton(engine::Transform& button);
    static Tween ShowText(engine::ModelRenderer& text);

    Ref<engine::Transform> redButton;
    Ref<engine::Transform> blueButton;
    Ref<engine::ModelRenderer> redButtonText;
    Ref<engine::ModelRenderer> blueButtonText;

private:
    void OnCreated() override;
};

/// A pipe whose clogs go one after another.
class DirtyPipeRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    float hideDuration = 0.15f;
    std::vector<Ref<engine::Object>> itemsToHide;

private:
    void PlaySound() override;
};

/// A duck that squeaks and snaps into the player's hands.
class DuckRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> duck;
    Vec3 pickScale{1};
};

/// Loose tiles, of which the one aimed at comes off, or else the nearest.
class HiddenStashRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    std::vector<Ref<engine::Transform>> tiles;
};

/// A leak that hisses until its valve is closed.
class PipeValveRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::AudioSource> audioSource;

private:
    void OnCreated() override;
};

/// A glowing rift that swallows its tentacles and closes.
class PortalTentacleRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> tentacles;
    Ref<engine::Transform> portal;
    Ref<engine::Object> light;
};

/// A swim ring that swells until it bursts.
class SavingTorusRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    std::vector<Ref<engine::Object>> colliderObjects;
    Ref<engine::Object> torus;
    Ref<engine::AudioSource> source;

private:
    void PlayOnce(core::AudioType kind);
};

/// Something slimy that is swapped for its clean self.
class SlimePipeRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    std::vector<Ref<engine::Object>> dirtyObjects;
    Ref<engine::Object> cleanObject;
};

/// A locker that bangs and growls until it is shut on its tentacles.
class TentacleClosetRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> tentacles;
    Ref<engine::Transform> door;
    Ref<engine::AudioSource> source;

private:
    void OnCreated() override;
};

}  // namespace keyhole::mechanics
