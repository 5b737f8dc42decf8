/*
 * Presents the skin being unlocked, with its fill, the count of wins and the two buttons. Load
 * resets the panel for a new item, ShowProgress writes the count, and ShowClamButton switches to
 * the offer once the bar is full. The fill itself is passed on to the item view, and movement and
 * hiding go through the animator.
 */
#include "meta/progression/unlock_new_item_panel.h"

#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "ui/buttons/ads_button.h"

namespace keyhole::meta {

namespace {

constexpr engine::NameHash kMoveTrigger{"Move"};
constexpr engine::NameHash kHideState{"Hide"};
constexpr float kNoThanksDelay = 1;

}  // namespace

void UnlockNewItemPanel::Fields(engine::FieldVisitor& field) {
    Panel::Fields(field);
    field.Required("animator", animator);
    field.Required("claimButton", claimButton);
    field.Required("noThanksButton", noThanksButton);
    field.Required("unlockItemView", unlockItemView);
    field.Required("unlockedText", unlockedText);
    field.Required("progressionText", progressionText);
    field.Required("background", background);
    field.Required("title", title);
}

void UnlockNewItemPanel::Initialize() {
    Panel::Initialize();
    // The claim button has its own setup, which the panel runs after the base's.
    claimButton->Initialize();
}

void UnlockNewItemPanel::Load(engine::Sprite fill, engine::Sprite itemBackground, float currentFillAmount) {
    unlockItemView->Load(std::move(fill), std::move(itemBackground), currentFillAmount);
    progressionText->SetActive(true);
    unlockedText->SetActive(false);
    background->SetActive(true);
    // Buttons left on by an earlier offer must not show while the bar is still filling.
    HideButtons();
}

void UnlockNewItemPanel::ShowProgress(int victories, int victoriesNeeded) {
    title->text = fmt::format("{} of {} wins", victories, victoriesNeeded);
    // At 3 of 3 wins the text goes off, and at 2 of 3 it stays.
    progressionText->SetActive(victories < victoriesNeeded);
}

void UnlockNewItemPanel::SetButtonsClickCallbacks(std::function<void()> noThanksCallback,
                                                  std::function<void()> claimCallback) {
    noThanksButton->SetClickHandler(std::move(noThanksCallback));
    claimButton->SetClickHandler(std::move(claimCallback));
}

// Replaces the win count in the title, so ShowProgress has to come before it.
void UnlockNewItemPanel::ShowClamButton() {
    title->text = "New skin";
    progressionText->SetActive(false);
    claimButton->SetActive(true);
    // The refusal button appears later than the claim button, so for a while the offer stands
    // alone.
    _noThanksButtonTween = tween::After(this, kNoThanksDelay, [this] { noThanksButton->SetActive(true); });
}

void UnlockNewItemPanel::HideButtons() {
    claimButton->SetActive(false);
    noThanksButton->SetActive(false);
}

void UnlockNewItemPanel::MoveByAnimation() {
    animator->SetTrigger(kMoveTrigger);
}

void UnlockNewItemPanel::PlayHideAnimation() {
    animator->Play(kHideState, 0, 0);
}

// Gives the length of the state the animator is in at the moment of the call, so the result
// depends on when it is asked.
float UnlockNewItemPanel::CurrentAnimationDuration() const {
    return animator->CurrentStateLength();
}

}  // namespace keyhole::meta
