#pragma once

#include "flow/levels/levels_settings.h"

namespace keyhole::ui {
class MenuPanel;
class PanelsHolder;
}  // namespace keyhole::ui

namespace keyhole::flow {

class ChaptersLevelsDataHolder;
class PlayerDataStorage;

/// Fills the lobby with the chapter that the player browses to, open or locked.
class ChaptersNavigation {
public:
    void Inject(engine::Injector& inject) { inject(_settings, _progress, _wallet, _panels); }
    void Initialize();

    /// These wrap around.
    void NextChapter();
    void PreviousChapter();
    void LoadCurrentChapter();
    /// Notes whether the level being played is the last open one of its chapter, whose victory would open the way to
    /// the next chapter.
    void TryUnlockNewChapter();
    const LevelsSet& CurrentChapter() const { return *_settings->sets.at(CurrentChapterIndex); }

    int CurrentChapterIndex = 0;
    bool IsNewChapterUnlocked = false;

private:
    ui::MenuPanel& Lobby() const;
    void LoadUnlockedChapter();
    void LoadLockedChapter();
    std::string KeysForNextChapter() const;
    int KeysOwned() const;

    const LevelsSettings* _settings = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    PlayerDataStorage* _wallet = nullptr;
    ui::PanelsHolder* _panels = nullptr;
};

/// Buys the chapter that the lobby shows.
class NewChapterUnlock {
public:
    void Inject(engine::Injector& inject) { inject(_navigation, _progress, _wallet, _panels); }

    void TryUnlockChapter();

private:
    ChaptersNavigation* _navigation = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    PlayerDataStorage* _wallet = nullptr;
    ui::PanelsHolder* _panels = nullptr;
};

}  // namespace keyhole::flow
