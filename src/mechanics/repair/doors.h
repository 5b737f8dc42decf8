#pragma once

#include "mechanics/repair/repair_item.h"

namespace keyhole::engine {
class Animator;
class AudioSource;
}  // namespace keyhole::engine

namespace keyhole::mechanics {

/// A level's exit. It is never repaired: a victim opens it by walking up with the key.
class ExitDoorItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Open();
    void Finish() override;

    Ref<engine::AudioSource> audioSource;
    bool isOpen = false;

protected:
    virtual void ClearTheWay() = 0;
    void OnCreated() override;

    Ref<engine::Animator> _animator;

private:
    void OnTriggerEntered(engine::Collider& other) override;
};

/// A door on hinges. The Down Arrow key opens it too.
class DoorRepairItem : public ExitDoorItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    /// Only swings it shut; the way stays open.
    void Close() { Swing(0); }

    Ref<engine::Collider> collider;
    Ref<engine::Transform> door;

private:
    void ClearTheWay() override;
    void OnFrame() override;
    void Swing(float yaw);
};

/// A train's sliding doors.
class TrainDoorItem : public ExitDoorItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Close();

    std::vector<Ref<engine::Collider>> collider;

private:
    void ClearTheWay() override;
};

/// Shuts the train's doors behind the player.
class CloseDoorTrigger : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("trainDoorItem", trainDoorItem); }

    Ref<TrainDoorItem> trainDoorItem;

private:
    void OnTriggerEntered(engine::Collider& other) override;
};

}  // namespace keyhole::mechanics
