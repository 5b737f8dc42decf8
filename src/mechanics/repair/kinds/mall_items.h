#pragma once

#include "mechanics/repair/repair_item.h"

namespace keyhole::engine {
class Material;
class ModelRenderer;
}  // namespace keyhole::engine

namespace keyhole::mechanics {

/// Something grimy that comes clean.
class AltarRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Asset<engine::Material> cleanMaterial;
    Ref<engine::ModelRenderer> renderer;
};

/// Litter that shrinks away.
class BottlesRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    float hideDuration = 0.3f;
    Ref<engine::Transform> itemToHide;
};

/// A till whose drawer shoots out.
class CashRegisterRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> movePart;
};

/// A door that is slammed on whatever peers out.
class DoorEyesRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> door;
};

/// A folder that burns to nothing.
class FolderRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::ModelRenderer> folder;
};

/// Something that snaps into the player's hands.
class LanternRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Transform> pickObject;
    Vec3 pickScale{1};
};

/// A jar that opens, and lets its lights go.
class LightJarRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Object> idleEffect;
    std::vector<Ref<engine::Transform>> items;
};

/// A toy whose face lights up.
class ToyRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::ModelRenderer> renderer;
    Asset<engine::Material> faceMaterial;
};

/// A web that is torn down.
class WebRepairItem : public RepairItem {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Finish() override;

    Ref<engine::Object> item;
};

}  // namespace keyhole::mechanics
