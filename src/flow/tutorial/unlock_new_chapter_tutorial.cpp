/*
 * Walks the player through buying the second chapter in two steps. TryActivate builds the panel
 * when the conditions hold, the first button moves the lobby to that chapter and shows its price,
 * and the second records completion and tries the purchase. The saved flag keeps the lesson from
 * returning.
 */
#include "flow/tutorial/unlock_new_chapter_tutorial.h"

#include "core/saving/data_saver.h"
#include "engine/widgets/label.h"
#include "flow/levels/levels_settings.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/chapters_navigation.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/buttons/button.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::flow {

namespace {

constexpr int kKeysToShow = 5;

}  // namespace

void UnlockNewChapterTutorialPanel::Fields(engine::FieldVisitor& field) {
    field("steps", steps);
    field.Required("nextChapterButton", nextChapterButton);
    field.Required("unlockChapterButton", unlockChapterButton);
    field("priceText", priceText);
}

void UnlockNewChapterTutorialPanel::ShowStep(std::size_t index) {
    // Exactly one step is active after this; an index past the end hides them all.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i]->SetActive(i == index);
}

bool UnlockNewChapterTutorial::IsCompleted() {
    return core::DataSaver::GetIntProperty(IsCompletedKey, 0) == 1;
}

bool UnlockNewChapterTutorial::CanShow() const {
    // The match is exact: 5 keys show the lesson, while 4 or 6 don't.
    return _progress->CanUnlockSecondChapter() && _wallet->GetValue(mechanics::ConsumableType::Key) == kKeysToShow;
}

void UnlockNewChapterTutorial::TryActivate() {
    // A panel left from an earlier lobby visit goes first, even when no new one follows.
    if (_panel) _panel->GetObject().Destroy();
    if (!CanShow() || IsCompleted()) return;
    _panel = _panels->CreateUnlockNewChapterTutorialPanel()->GetComponent<UnlockNewChapterTutorialPanel>();
    _panel->nextChapterButton->SetClickHandler([this] { ShowNextChapter(); });
    _panel->unlockChapterButton->SetClickHandler([this] { UnlockChapter(); });
    _panel->ShowStep(0);
}

void UnlockNewChapterTutorial::ShowNextChapter() {
    // The lobby may have been left on a later chapter.
    _navigation->CurrentChapterIndex = 0;
    // From index 0 this steps to the second chapter, so the price read next is that chapter's.
    _navigation->NextChapter();
    if (_panel->priceText) _panel->priceText->text = std::to_string(_navigation->CurrentChapter().keyToUnlockCount);
    _panel->ShowStep(1);
}

void UnlockNewChapterTutorial::UnlockChapter() {
    // Lives until the method returns, so it spans both the flag's save and the purchase.
    const core::DataSaver::Together together;
    core::DataSaver::SaveProperty(IsCompletedKey, 1);
    _panel->GetObject().Destroy();
    _newChapterUnlock->TryUnlockChapter();
}

}  // namespace keyhole::flow
