#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Label;
}

namespace keyhole::ui {
class Button;
class PanelsHolder;
}  // namespace keyhole::ui

namespace keyhole::flow {

class ChaptersLevelsDataHolder;
class ChaptersNavigation;
class NewChapterUnlock;
class PlayerDataStorage;

/// Covers the lobby but for the one button that is to be pressed next.
class UnlockNewChapterTutorialPanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void ShowStep(std::size_t index);

    std::vector<Ref<engine::Object>> steps;
    Ref<ui::Button> nextChapterButton;
    Ref<ui::Button> unlockChapterButton;
    Ref<engine::Label> priceText;  ///< On its unlock button, which hides the lobby's own and its price.
};

/// Leads the player to buy the second chapter, the first time that the keys are just enough.
class UnlockNewChapterTutorial : public engine::Referable {
public:
    static constexpr std::string_view IsCompletedKey = "IsUnlockNewChapterTutorialCompletedKey";

    void Inject(engine::Injector& inject) { inject(_progress, _panels, _newChapterUnlock, _navigation, _wallet); }

    /// On each entry to the lobby.
    void TryActivate();
    static bool IsCompleted();
    bool CanShow() const;

private:
    void ShowNextChapter();
    void UnlockChapter();

    ChaptersLevelsDataHolder* _progress = nullptr;
    ui::PanelsHolder* _panels = nullptr;
    NewChapterUnlock* _newChapterUnlock = nullptr;
    ChaptersNavigation* _navigation = nullptr;
    PlayerDataStorage* _wallet = nullptr;
    Ref<UnlockNewChapterTutorialPanel> _panel;
};

}  // namespace keyhole::flow
