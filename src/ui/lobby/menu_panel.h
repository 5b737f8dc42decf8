/*
 * Declares the lobby panel, whose callers fill it through Load, hand in the click handlers and
 * switch single buttons. Initialize comes first, as it prepares the strip of levels and hides the
 * notifications button. Neither Load touches the buttons for the next and previous chapter, so
 * whoever changes the chapter has to set these as well.
 */
#pragma once

#include "ui/buttons/button.h"
#include "ui/lobby/menu_models.h"
#include "ui/panels/panel.h"

namespace keyhole::ui {

class AnimatedText;
class ItemsScrollView;
class KeysToUnlock;
class LevelsPolaroidsView;

/// The lobby: an open chapter with its levels, or a locked one with its price.
class MenuPanel : public Panel {
public:
    using Action = std::function<void()>;

    void Fields(engine::FieldVisitor& field) override;
    void Initialize() override;
    void Show() override;

    void Load(const LoadMenuModel& model);
    // Leaves the level cards alone, so GetLevelIndex still gives the selection from before.
    void Load(const LoadLockedChapterModel& model);
    /// Of the selected card, which may be a locked one.
    int GetLevelIndex() const;

    // All five share one type, so the compiler does not notice two handlers passed in the wrong
    // order.
    void SetupButtonsClickHandlers(Action hide, Action seek, Action store, Action openNotifications,
                                   Action openSettings);
    void SetChaptersNavigationHandlers(Action nextChapter, Action previousChapter);
    // Concerns the button that a locked chapter shows in the CanUnlock state alone.
    void SetUnlockClickHandler(Action handler) { unlockButton->SetClickHandler(std::move(handler)); }
    /// Also shows the button.
    void SetOpenDailyRewardsClickHandler(Action openCallback);

    // These switches change visibility only; a handler set earlier stays in place.
    void ShowNextChapterButton() { nextChapterButton->SetActive(true); }
    void HideNextChapterButton() { nextChapterButton->SetActive(false); }
    void ShowPreviousChapterButton() { previousChapterButton->SetActive(true); }
    void HidePreviousChapterButton() { previousChapterButton->SetActive(false); }
    void ShowNewMessageButton() { openNotificationsButton->SetActive(true); }
    void HideNewMessageButton() { openNotificationsButton->SetActive(false); }
    void TryShowNoKeysFeedback();

    Ref<Label> titleText;
    Ref<Label> chapterText;
    Ref<Image> backgroundImage;
    Ref<Button> storeButton;
    Ref<Button> settingsButton;
    Ref<Button> openNotificationsButton;
    Ref<Button> nextChapterButton;
    Ref<Button> previousChapterButton;
    Ref<ButtonWithIndicator> dailyRewardsButton;
    Ref<RectTransform> coinsPoint;  ///< Where flying coins and keys land.
    Ref<RectTransform> keyPoint;

    // Both Loads switch this and lockedContent in opposite ways.
    Ref<engine::Object> lobbyContent;
    Ref<ItemsScrollView> levelsScrollView;
    Ref<LevelsPolaroidsView> levelsPolaroids;
    Ref<Button> hideButton;
    Ref<Button> seekButton;
    Ref<KeysToUnlock> keysForNextChapter;

    Ref<engine::Object> lockedContent;
    Ref<Label> lockedChapterNameText;
    // Filled by position from LevelsSprites, whose length may differ.
    std::vector<Ref<Image>> levelPolaroidImages;
    Ref<PlainButton> unlockButton;
    Ref<Label> keysToUnlockText;
    Ref<PlainButton> noKeysToUnlockButton;
    Ref<Label> noKeysToUnlockText;
    // A plain object, since the panel does no more than show or hide it.
    Ref<engine::Object> unlockPreviousChapterButton;
    Ref<AnimatedText> noKeysFeedback;
};

}  // namespace keyhole::ui
