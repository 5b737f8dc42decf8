/*
 * Fills the cards of the weekly reward window and handles the claim click on them. The window
 * hands one load model to each card, which writes its texts and icon, shows the objects for its
 * state and keeps the model's callback behind the claim button. A click gives the card its claimed
 * look and then runs that callback.
 */
#include "meta/gifts/daily_rewards_view.h"

#include "core/constants/hashes.h"
#include "engine/animation/animator.h"
#include "ui/buttons/button.h"

namespace keyhole::meta {

void DailyRewardItemView::Fields(engine::FieldVisitor& field) {
    field.Required("icon", icon);
    field.Required("title", title);
    field.Required("rewardValue", rewardValue);
    field.Required("day", day);
    field.Required("claimButton", claimButton);
    field.Required("available", available);
    field.Required("notAvailable", notAvailable);
    field.Required("claimed", claimed);
    field.Required("previousDayClaimed", previousDayClaimed);
    field.Required("canvasGroup", canvasGroup);
}

// The model's Info must be set, since it is dereferenced at once.
void DailyRewardItemView::Load(const DailyRewardLoadModel& model) {
    const DailyRewardInfo& gift = *model.Info;
    icon->sprite = gift.icon;
    day->text = fmt::format("第{}天", model.Day);
    rewardValue->text = gift.reward;
    rewardValue->SetActive(gift.title.empty());
    title->text = gift.title;
    title->SetActive(!gift.title.empty());
    SwitchState(model.State);
    // The callback is copied into the handler, so the model may be gone by the time of the click.
    // With an empty callback the click does nothing.
    claimButton->SetClickHandler([this, takeReward = model.TakeReward] {
        if (!takeReward) return;
        ShowClaim();
        takeReward();
    });
}

void DailyRewardItemView::SwitchState(DailyRewardState state) {
    using enum DailyRewardState;
    // A card claimed today keeps the available look under the claimed mark. One from an earlier
    // day shows previousDayClaimed and enables the canvas group instead.
    available->SetActive(state == Available || state == TodayClaimed);
    notAvailable->SetActive(state == NotAvailable);
    claimed->SetActive(state == Claimed || state == TodayClaimed);
    previousDayClaimed->SetActive(state == Claimed);
    canvasGroup->SetEnabled(state == Claimed);
    if (state == Available) {
        claimButton->Unlock();
    } else {
        claimButton->Lock();
    }
}

// Brings an available card to the same look that SwitchState gives TodayClaimed, and plays the
// animation if there is an animator.
void DailyRewardItemView::ShowClaim() {
    claimed->SetActive(true);
    if (auto* animator = claimed->GetComponent<engine::Animator>()) animator->Play(core::AnimatorHash::Claim);
    claimButton->Lock();
}

void DailyRewardsView::Fields(engine::FieldVisitor& field) {
    field.Required("backgroundEventTrigger", backgroundEventTrigger);
    field.Required("items", items);
}

void DailyRewardsView::LoadItems(const std::array<DailyRewardLoadModel, kDaysInWeek>& models) {
    for (int index = 0; index < kDaysInWeek; ++index) items[index]->Load(models[index]);
}

void DailyRewardsView::SetClickActions(std::function<void()> closeCallback) {
    backgroundEventTrigger->SetClickHandler(std::move(closeCallback));
}

}  // namespace keyhole::meta
