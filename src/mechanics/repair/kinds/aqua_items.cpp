/*
 * Finishes the water-themed tasks, from buttons and pipes to tentacles and a swim ring. A task's
 * Finish runs the shared RepairItem part and adds its own sounds and tweens, mostly from the
 * shared steps. Tasks that make a noise while unfinished start it in OnCreated and replace it on
 * the same audio source in Finish. Tweens and animations play on after Finish returns, so objects
 * may be hidden later, from completion callbacks.
 */
#include "mechanics/repair/kinds/aqua_items.h"

#include "core/audio/audio_controller.h"
#include "core/selection/navigation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "mechanics/repair/finish_steps.h"

namespace keyhole::mechanics {

using core::AudioType;

namespace {

constexpr float kSnapTime = 0.1f;
constexpr float kPressedDepth = -0.04f;
constexpr float kTextFadeTime = 0.2f;

}  // namespace

void ButtonsRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("redButton", redButton);
    field.Required("blueButton", blueButton);
    field.Required("redButtonText", redButtonText);
    field.Required("blueButtonText", blueButtonText);
}

void ButtonsRepairItem::Finish() {
    RepairItem::Finish();
    const engine::Collider* aimed = Aim(engine::TriggerInteraction::Ignore);
    engine::Transform* button = aimed ? &aimed->GetTransform() : nullptr;
    // The aim may rest on something other than a button, or on nothing. The child sound then plays
    // and the button nearest to the point ahead is taken, so a button is pressed in either case.
    if (button != redButton && button != blueButton) {
        steps::PlayChildSound(*this);
        button = core::Navigation::GetNearest(std::array{redButton, blueButton}, PointAhead());
    }
    engine::ModelRenderer& text = button == redButton ? *redButtonText : *blueButtonText;
    // The text waits for the press: 0.1 seconds of movement, then 0.2 of fading in.
    tween::Sequence(this).Append(PressButton(*button)).Append(ShowText(text));
}

Tween ButtonsRepairItem::PressButton(engine::Transform& button) {
    return tween::LocalMove(button, tween::Axis::Z, kPressedDepth, kSnapTime);
}

Tween ButtonsRepairItem::ShowText(engine::ModelRenderer& text) {
    return steps::FadeTo(text, text.GetColor().WithAlpha(1), kTextFadeTime);
}

void ButtonsRepairItem::OnCreated() {
    RepairItem::OnCreated();
    // Clears just the alpha and keeps the colour, so that ShowText can bring the same text back by
    // raising alpha to 1.
    for (const auto& text : {redButtonText, blueButtonText}) text->SetColor(text->GetColor().WithAlpha(0));
}

void DirtyPipeRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("hideDuration", hideDuration);
    field("itemsToHide", itemsToHide);
}

void DirtyPipeRepairItem::Finish() {
    RepairItem::Finish();
    // The clogs shrink in list order and are deactivated together at the end. Three of them at the
    // default 0.15 seconds take 0.45 seconds, and the first stays active at zero scale until then.
    const Tween sequence = tween::Sequence(this).OnComplete([this] { steps::HideAll(itemsToHide); });
    for (const auto& item : itemsToHide) sequence.Append(tween::Scale(item->GetTransform(), 0, hideDuration));
}

void DirtyPipeRepairItem::PlaySound() {
    RepairItem::PlaySound();
    steps::PlayChildSound(*this);
}

void DuckRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("duck", duck);
    field("pickScale", pickScale);
}

void DuckRepairItem::Finish() {
    steps::PlayChildSound(*this);
    // With the quick timings the duck is hidden after 0.15 + 0.05 + 0.05 = 0.25 seconds.
    steps::FlyToHands(*duck, HandsCenter(), pickScale, steps::kQuickFlight);
    RepairItem::Finish();
}

void HiddenStashRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("tiles", tiles);
}

void HiddenStashRepairItem::Finish() {
    RepairItem::Finish();
    steps::PlayChildSound(*this);
    // Only a tile comes off: the aim may rest on the stash's own body, or on another task, which finishes this one too.
    const engine::Collider* aimed = Aim(engine::TriggerInteraction::Ignore);
    // The ray hits a collider, which may sit below the tile's transform, so the test goes by
    // ancestry rather than equality. Empty entries in the list are passed over.
    const auto isAimed = [aimed](const Ref<engine::Transform>& tile) {
        return aimed && tile && aimed->GetTransform().IsChildOf(*tile);
    };
    const auto found = std::ranges::find_if(tiles, isAimed);
    const bool isAimedTile = found != tiles.end();
    const Ref tile(isAimedTile ? found->Get() : core::Navigation::GetNearest(tiles, PointAhead()));
    // A tile that was aimed at disappears at once; one chosen by distance shrinks over 0.1 seconds
    // and remains active.
    if (isAimedTile) tile->SetActive(false);
    tween::Scale(*tile, 0, kSnapTime);
}

void PipeValveRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("audioSource", audioSource);
}

void PipeValveRepairItem::Finish() {
    RepairItem::Finish();
    // Loading the closing sound on the source that carries the hiss takes the hiss's place, and
    // loop is switched off so that it plays once.
    steps::PlayKind(*audioSource, AudioType::ValveOff, false);
    steps::HideChildEffect(*this);
    steps::UseChildAnimator(*this);
}

void PipeValveRepairItem::OnCreated() {
    RepairItem::OnCreated();
    // Passes the source's own loop flag back in, so PlayKind leaves that setting as it was
    // configured.
    steps::PlayKind(*audioSource, AudioType::Valve, audioSource->loop);
}

void PortalTentacleRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("tentacles", tentacles);
    field.Required("portal", portal);
    field.Required("light", light);
}

void PortalTentacleRepairItem::Finish() {
    RepairItem::Finish();
    steps::PlayChildSound(*this);
    // The portal closes once the tentacles are gone: 0.25 seconds, then 0.1, so the light goes out
    // after about 0.35. The callback holds its own copy of the light's reference and does not need
    // this item.
    steps::RetractTentacles(*tentacles)
        .Append(tween::Scale(*portal, 0, kSnapTime).SetEase(Ease::EaseInSine))
        .OnComplete([glow = light] { glow->SetActive(false); });
}

void SavingTorusRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("colliderObjects", colliderObjects);
    field.Required("torus", torus);
    field.Required("source", source);
}

void SavingTorusRepairItem::Finish() {
    RepairItem::Finish();
    PlayOnce(AudioType::PopTheLifePreservers);
    // The bang, the effect and the hiding wait for the swelling animation to end. The callback
    // uses this item, whose own routine runs it.
    steps::UseChildAnimatorThen(*this, [this] {
        PlayOnce(AudioType::PopBang);
        steps::ShowChildEffect(*this);
        torus->SetActive(false);
        steps::HideAll(colliderObjects);
    });
    // Set after the base Finish and without waiting for the burst.
    availableForPlayer = true;
}

void SavingTorusRepairItem::PlayOnce(core::AudioType kind) {
    // A kind without a settings unit stays silent.
    if (const core::AudioSourceUnit* unit = core::AudioController::Instance->GetSettingUnit(kind)) {
        source->PlayOneShot(unit->RandomClip(), unit->Volume);
    }
}

void SlimePipeRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field("dirtyObjects", dirtyObjects);
    field.Required("cleanObject", cleanObject);
}

void SlimePipeRepairItem::Finish() {
    RepairItem::Finish();
    steps::PlayChildSound(*this);
    steps::HideAll(dirtyObjects);
    cleanObject->SetActive(true);
}

void TentacleClosetRepairItem::Fields(engine::FieldVisitor& field) {
    RepairItem::Fields(field);
    field.Required("tentacles", tentacles);
    field.Required("door", door);
    field.Required("source", source);
}

void TentacleClosetRepairItem::Finish() {
    RepairItem::Finish();
    steps::PlayKind(*source, AudioType::CloseMetalBox, false);
    // The door starts to turn when the tentacles have shrunk away, after 0.25 seconds, and needs
    // another 0.1 to shut.
    steps::RetractTentacles(*tentacles).Append(steps::SwingShut(*door, kSnapTime));
}

void TentacleClosetRepairItem::OnCreated() {
    RepairItem::OnCreated();
    // Loops until Finish loads the closing sound on the same source with loop off.
    steps::PlayKind(*source, AudioType::MetalBoxMonster, true);
}

}  // namespace keyhole::mechanics
