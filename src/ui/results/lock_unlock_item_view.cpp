/*
 * Swaps locked and unlocked looks, singly or over a group of child items. SetUnlocked is the one
 * place that changes the look, and Lock, Unlock and the pop animation all go through it.
 * TasksResultsView works on the list that its Initialize gathers, and before that call it has no
 * items to change; KeysFoundView searches its children on each update.
 */
#include "ui/results/lock_unlock_item_view.h"

#include "engine/widgets/image.h"

namespace keyhole::ui {

namespace {

constexpr float kPopLargest = 1.8f;
constexpr float kPopSmallest = 0.75f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void LockUnlockItemView::Fields(engine::FieldVisitor& field) {
    field.Required("lockedPresentation", lockedPresentation);
    field.Required("unlockedPresentation", unlockedPresentation);
}

void LockUnlockItemView::SetUnlocked(bool unlocked) {
    lockedPresentation->SetActive(!unlocked);
    unlockedPresentation->SetActive(unlocked);
    // Undoes what a pop that was cut short has left.
    unlockedPresentation->GetTransform().SetLocalScale(Vec3(1));
    if (auto* image = unlockedPresentation->GetComponent<engine::Image>()) image->SetAlpha(1);
}

Tween LockUnlockItemView::UnlockAnimated() {
    engine::Transform& shown = unlockedPresentation->GetTransform();
    const Ref<engine::Image> image = unlockedPresentation->GetComponent<engine::Image>();
    const auto pop = [this, &shown, image](float progress) {
        // Must come first in each step, because it resets scale and alpha to 1. Calling it here
        // and not up front keeps the old look until the tween starts.
        Unlock();
        // Shrinks from 1.8 to 0.75, passing 1.275 halfway, while the image fades in; the next
        // tween then grows it back to 1.
        shown.SetLocalScale(Vec3(glm::mix(kPopLargest, kPopSmallest, progress)));
        image->SetAlpha(progress);
    };
    return tween::Sequence(this)
        .Append(tween::Progress(&shown, kPopSeconds, pop))
        .Append(tween::Scale(shown, 1, kSettleSeconds));
}

void TasksResultsView::Initialize() {
    _taskResultItems = GetComponentsInChildren<TaskResultItem>(true);
}

void TasksResultsView::LockAll() {
    for (TaskResultItem* item : _taskResultItems) item->Lock();
}

void TasksResultsView::UnlockItem(int index) {
    if (index < std::ssize(_taskResultItems)) _taskResultItems[index]->Unlock();
}

void TasksResultsView::UpdateShowCount(int count) {
    // Counts down as it goes: with a count of 2 and three items, the tests see 2, 1 and 0, so the
    // third is hidden. Zero or less hides them all.
    for (TaskResultItem* item : _taskResultItems) item->SetActive(count-- > 0);
}

void KeysFoundView::UpdateView(int count) {
    for (auto* item : GetComponentsInChildren<LockUnlockItemView>(true)) item->SetUnlocked(count-- > 0);
}

}  // namespace keyhole::ui
