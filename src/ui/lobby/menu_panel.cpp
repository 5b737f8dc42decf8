/*
 * Shows the lobby in one of two states, chosen by the Load overload that is called: each fills its
 * own widgets, then turns one of lobbyContent and lockedContent on and the other off. The
 * background image is common to both, so the latest Load decides it. Initialize has to come before
 * the Load of an open chapter, because that addresses cards which the strip collects there. Click
 * handlers are handed in by callers, except the one for missing keys, which the panel sets itself.
 */
#include "ui/lobby/menu_panel.h"

#include "ui/lobby/animated_text.h"
#include "ui/lobby/items_scroll_view.h"
#include "ui/lobby/level_presentation_view.h"

namespace keyhole::ui {

void MenuPanel::Fields(engine::FieldVisitor& field) {
    // Brings in the panel's name, under which PanelsHolder files it.
    Panel::Fields(field);
    field("titleText", titleText);
    field("chapterText", chapterText);
    field("backgroundImage", backgroundImage);
    field("storeButton", storeButton);
    field("settingsButton", settingsButton);
    field("openNotificationsButton", openNotificationsButton);
    field("nextChapterButton", nextChapterButton);
    field("previousChapterButton", previousChapterButton);
    field("dailyRewardsButton", dailyRewardsButton);
    field("coinsPoint", coinsPoint);
    field("keyPoint", keyPoint);
    field("lobbyContent", lobbyContent);
    field("levelsScrollView", levelsScrollView);
    field("levelsPolaroids", levelsPolaroids);
    field("hideButton", hideButton);
    field("seekButton", seekButton);
    field("keysForNextChapter", keysForNextChapter);
    field("lockedContent", lockedContent);
    field("lockedChapterNameText", lockedChapterNameText);
    field("levelPolaroidImages", levelPolaroidImages);
    field("unlockButton", unlockButton);
    field("keysToUnlockText", keysToUnlockText);
    field("noKeysToUnlockButton", noKeysToUnlockButton);
    field("noKeysToUnlockText", noKeysToUnlockText);
    field("unlockPreviousChapterButton", unlockPreviousChapterButton);
    field("noKeysFeedback", noKeysFeedback);
}

void MenuPanel::Initialize() {
    levelsScrollView->Initialize();
    InitializeCounters();
    noKeysToUnlockButton->SetClickHandler([this] { TryShowNoKeysFeedback(); });
    // No message is assumed at the start; the button stays away until ShowNewMessageButton.
    HideNewMessageButton();
}

void MenuPanel::Show() {
    Panel::Show();
    // Every showing starts without the remark, even if it was still up when the panel was last
    // hidden.
    noKeysFeedback->Hide();
}

void MenuPanel::Load(const LoadMenuModel& model) {
    titleText->text = model.Title;
    chapterText->text = model.Chapter;
    backgroundImage->sprite = model.Background;
    levelsPolaroids->LoadLevels(model.Levels);
    // Has to follow LoadLevels, which repositions the cards and sets the content back to 0: the
    // jump goes by the card's new position.
    levelsScrollView->SelectItem(model.CurrentLevelIndex);
    keysForNextChapter->SetValue(model.KeysForNextChapter);
    keysForNextChapter->SetActive(!model.KeysForNextChapter.empty());
    lobbyContent->SetActive(true);
    lockedContent->SetActive(false);
}

void MenuPanel::Load(const LoadLockedChapterModel& model) {
    lockedChapterNameText->text = model.ChapterName;
    backgroundImage->sprite = model.BackgroundSprite;
    for (std::size_t i = 0; i < levelPolaroidImages.size(); ++i) {
        // Images without a sprite are blanked, so that none keeps a picture of the chapter loaded
        // before: with 3 sprites for 5 images, the last two are emptied. Surplus sprites are
        // ignored.
        levelPolaroidImages[i]->sprite = i < model.LevelsSprites.size() ? model.LevelsSprites[i] : Sprite();
    }
    // Exactly one of the three buttons ends up shown. Whatever is neither of these two states,
    // such as CompleteLevelsInPreviousChapter, falls to unlockPreviousChapterButton.
    const bool canUnlock = model.State == LockedChapterState::CanUnlock;
    const bool lacksKeys = model.State == LockedChapterState::NoKeyToUnlock;
    keysToUnlockText->text = model.KeysToUnlock;
    noKeysToUnlockText->text = model.NoKeysToUnlock;
    // A chapter can be loaded while the panel stays up, without a Show to clear the remark.
    noKeysFeedback->Hide();
    unlockButton->SetActive(canUnlock);
    noKeysToUnlockButton->SetActive(lacksKeys);
    unlockPreviousChapterButton->SetActive(!canUnlock && !lacksKeys);
    lobbyContent->SetActive(false);
    lockedContent->SetActive(true);
}

int MenuPanel::GetLevelIndex() const {
    // Read afresh from the strip, as dragging changes the selection between calls.
    return levelsScrollView->selectedItemIndex;
}

void MenuPanel::SetupButtonsClickHandlers(Action hide, Action seek, Action store, Action openNotifications,
                                          Action openSettings) {
    hideButton->SetClickHandler(std::move(hide));
    seekButton->SetClickHandler(std::move(seek));
    storeButton->SetClickHandler(std::move(store));
    openNotificationsButton->SetClickHandler(std::move(openNotifications));
    settingsButton->SetClickHandler(std::move(openSettings));
}

void MenuPanel::SetChaptersNavigationHandlers(Action nextChapter, Action previousChapter) {
    nextChapterButton->SetClickHandler(std::move(nextChapter));
    previousChapterButton->SetClickHandler(std::move(previousChapter));
}

void MenuPanel::SetOpenDailyRewardsClickHandler(Action openCallback) {
    dailyRewardsButton->SetActive(true);
    dailyRewardsButton->SetClickHandler(std::move(openCallback));
}

void MenuPanel::TryShowNoKeysFeedback() {
    // Pressing again while the remark is up does not restart it.
    noKeysFeedback->Show();
}

}  // namespace keyhole::ui
