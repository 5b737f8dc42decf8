/*
 * Switches a result card between its hunter and victim parts and passes texts, skin progress and
 * key animations on to the widgets that draw them. Both switches go through SwitchTo, which leaves
 * one side's title and tasks visible and sets the level key's resting look. The two unlock methods
 * return tweens, so the caller decides where they fall in a longer sequence.
 */
#include "ui/results/game_result_reward_view.h"

#include "meta/progression/unlock_item_view.h"
#include "ui/results/lock_unlock_item_view.h"
#include "ui/round/pulse.h"

namespace keyhole::ui {

void SimpleCounterView::UpdateValueAnimated(std::string text) {
    UpdateValue(std::move(text));
    Animate();
}

void SimpleCounterView::Animate() {
    // Ends the pulse still running, so that two do not drive the same transform at once.
    _animation.Kill();
    _animation = Pulse(valueText->GetTransform());
}

void GameResultRewardComponents::Fields(engine::FieldVisitor& field) {
    field.Required("title", title);
    field.Required("tasksResults", tasksResults);
    field("additionalRewardKey", additionalRewardKey);
}

void GameResultRewardComponents::SetShown(bool shown) const {
    title->SetActive(shown);
    tasksResults->SetActive(shown);
}

void GameResultRewardView::Fields(engine::FieldVisitor& field) {
    field("levelPassedKeys", levelPassedKeys);
    field("coinsCounter", coinsCounter);
    field("hunterComponents", hunterComponents);
    field("victimComponents", victimComponents);
    field("skinContainer", skinContainer);
    field("skinSeparateLine", skinSeparateLine);
    field("skinView", skinView);
}

void GameResultRewardView::Initialize() {
    hunterComponents.tasksResults->Initialize();
    victimComponents.tasksResults->Initialize();
}

void GameResultRewardView::SwitchToVictimComponents(const flow::ConfigureResultData& data) {
    SwitchTo(victimComponents, data);
    // Only the victim's side fits its number of task items to the data; the hunter's side leaves
    // its items as they are.
    victimComponents.tasksResults->UpdateShowCount(data.TotalTasksCount);
}

void GameResultRewardView::SwitchTo(const GameResultRewardComponents& side, const flow::ConfigureResultData& data) {
    // Hiding both sides comes first, since afterwards it would also hide the side just shown.
    HideComponents();
    side.SetShown(true);
    // A key that was only just picked stays locked here, so that UnlockLevelPassedKeyByAnimation
    // still has a change to show.
    levelPassedKeys->SetUnlocked(data.RoleKeyInfo == flow::LevelKeyInfo::Received);
}

void GameResultRewardView::HideComponents() {
    hunterComponents.SetShown(false);
    victimComponents.SetShown(false);
}

Tween GameResultRewardView::UnlockLevelPassedKeyByAnimation() {
    return levelPassedKeys->UnlockAnimated();
}

Tween GameResultRewardView::UnlockAdditionalGoalKeyByAnimation(characters::UnitRole role) {
    const auto& side = role == characters::UnitRole::Hunter ? hunterComponents : victimComponents;
    // A side without this key yields an empty Tween, so the caller gets a value in either case.
    return side.additionalRewardKey ? side.additionalRewardKey->UnlockAnimated() : Tween();
}

void GameResultRewardView::LoadSkinWithProgression(const Sprite& fill, const Sprite& background, float fillAmount) {
    skinView->Load(fill, background, fillAmount);
}

void GameResultRewardView::ShowSkinView() {
    skinView->SetActive(true);
}

void GameResultRewardView::HideSkinView() {
    skinView->SetActive(false);
}

void GameResultRewardView::SetSkinContainerShown(bool shown) {
    skinContainer->SetActive(shown);
    skinSeparateLine->SetActive(shown);
}

}  // namespace keyhole::ui
