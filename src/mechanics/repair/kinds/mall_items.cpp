/*
 * Gives each kind of item here its own ending, built from tweens, material changes and child
 * effects. Finish normally starts with the base call and returns at once, while the tweens and
 * animators run on. Steps that must wait for one of them are passed along as callbacks, so the
 * order on screen can differ from the order of the statements.
 */
#include "mechanics/repair/kinds/mall_items.h"

#include "engine/render/renderer.h"
#include "mechanics/repair/finish_steps.h"

namespace keyhole::mechanics {

namespace {

constexpr float kDrawerDepth = -0.7f;
constexpr float kDrawerTime = 0.35f;
constexpr float kSnapTime = 0.15f;
constexpr float kCharTime = 0.4f;
constexpr float kBurnTime = 1;
// All three calls in ToyRepairItem::Finish must use the same slot, or the face would get its
// material in one place and its light in another.
constexpr int kFaceSlot = 1;
constexpr Color kUnlitFace = Color::FromBytes(37, 35, 34);
constexpr float kFaceLightTime = 0.3f;

}  // namespace

void AltarRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("cleanMaterial", cleanMaterial);
    field.Required("renderer", renderer);
}

void AltarRepairItem::Finish() {
    RepairItem::Finish();
    renderer->SetMaterial(cleanMaterial);
}

void BottlesRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("hideDuration", hideDuration);
    field.Required("itemToHide", itemToHide);
}

void BottlesRepairItem::Finish() {
    RepairItem::Finish();
    steps::HideAfter(tween::Scale(*itemToHide, 0, hideDuration), *itemToHide);
}

void CashRegisterRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("movePart", movePart);
}

void CashRegisterRepairItem::Finish() {
    RepairItem::Finish();
    // The effect waits for the drawer to arrive, 0.35 s later. The tween moves movePart and not
    // the item, so the callback holds a Ref to the item.
    tween::LocalMove(*movePart, tween::Axis::Z, kDrawerDepth, kDrawerTime)
        .SetEase(Ease::EaseInSine)
        .OnComplete([item = Ref(this)] { steps::ShowChildEffect(*item); });
}

void DoorEyesRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("door", door);
}

void DoorEyesRepairItem::Finish() {
    RepairItem::Finish();
    steps::SwingShut(*door, kSnapTime);
}

void FolderRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("folder", folder);
}

void FolderRepairItem::Finish() {
    RepairItem::Finish();
    steps::ShowChildEffect(*this);
    // Both tweens start together: the folder is black after 0.4 s and goes on shrinking for
    // another 0.6 s.
    steps::FadeTo(*folder, engine::kBlack, kCharTime);
    tween::Scale(folder->GetTransform(), 0, kBurnTime);
}

void LanternRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("pickObject", pickObject);
    field("pickScale", pickScale);
}

void LanternRepairItem::Finish() {
    // HandsCenter needs Player to be set. The flight begins ahead of the base call, so listeners
    // to RepairFinished run after it has started.
    steps::FlyToHands(*pickObject, HandsCenter(), pickScale, steps::kQuickFlight);
    RepairItem::Finish();
}

void LightJarRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("idleEffect", idleEffect);
    field("items", items);
}

void LightJarRepairItem::Finish() {
    RepairItem::Finish();
    idleEffect->SetActive(false);
    steps::ShowChildEffect(*this);
    steps::UseChildAnimatorThen(*this, [this] {
        // The animator is stopped before the tweens start, so that it can't write over the scales
        // they change. With no items the jar just stops moving.
        steps::StopChildAnimator(*this);
        for (const auto& item : items) tween::Scale(*item, 0, kSnapTime).SetEase(Ease::EaseInSine);
    });
}

void ToyRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("renderer", renderer);
    field.Required("faceMaterial", faceMaterial);
}

void ToyRepairItem::Finish() {
    RepairItem::Finish();
    renderer->SetMaterial(faceMaterial, kFaceSlot);
    // The colour is set after the new material is in its slot and before the fade, which then
    // rises from near black to white over 0.3 s.
    renderer->SetColor(kUnlitFace, kFaceSlot);
    steps::FadeTo(*renderer, engine::kWhite, kFaceLightTime, kFaceSlot);
}

void WebRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("item", item);
}

void WebRepairItem::Finish() {
    RepairItem::Finish();
    steps::ShowChildEffect(*this);
    // The object stays active until the animation is over, since hiding it sooner would cut the
    // tearing short.
    steps::UseChildAnimatorThen(*this, [this] { item->SetActive(false); });
}

}  // namespace keyhole::mechanics
