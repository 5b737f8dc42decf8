#pragma once

#include "flow/levels/levels_settings.h"
#include "flow/progress/progress_data.h"

namespace keyhole::flow {

/// The saved progress through chapters and levels; every change is saved at once. Its current chapter is always an open
/// one, whatever the lobby shows.
class ChaptersLevelsDataHolder {
public:
    static constexpr std::string_view SaveKey = "UnlockedChapters";

    void Inject(engine::Injector& inject) { inject(_settings); }
    /// Loads the record and brings it into the catalogue's range.
    void Initialize();

    int CurrentChapterIndex() const { return _data.currentChapterIndex; }
    const ChapterSaveData& CurrentChapter() const { return GetData(CurrentChapterIndex()); }
    const LevelSaveData& CurrentLevel() const {
        return CurrentChapter().levelSaveData[CurrentChapter().currentLevelIndex];
    }
    const ChapterSaveData& GetData(int chapterIndex) const { return _data.Chapters.at(chapterIndex); }
    int CurrentLevelNumber() const { return CurrentChapter().currentLevelIndex + 1; }
    const std::vector<bool>& CurrentLevelKeysPicked() const { return CurrentLevel().keysPicked; }
    int CurrentLevelKeysPickedCount() const;
    /// In the current chapter; no keys for a level that is not open.
    std::vector<bool> GetLevelKeysPicked(int levelIndex) const;
    /// The hunter's keys and the victim's, over each chapter's leading completed levels.
    std::pair<int, int> GetAllVictimKeysPicked() const;
    static int GetKeyIndex(KeyRewardPlacement placement);

    const LevelsSet& CurrentChapterSettings() const { return *_settings->sets[CurrentChapterIndex()]; }
    const std::string& CurrentChapterName() const { return CurrentChapterSettings().title; }
    const std::string& CurrentChapterAnalyticsName() const { return CurrentChapterSettings().analyticsName; }
    bool IsCurrentChapterHasAdditionalGoal() const { return CurrentChapterSettings().hasAdditionalGoal; }
    bool IsCurrentChapterHasKeysOnGround() const { return CurrentChapterSettings().hasKeysOnGround; }
    bool HasNewChapter() const { return CurrentChapterIndex() + 1 < _settings->ChapterCount(); }
    /// The first chapter that is not open; none when all are.
    const LevelsSet* NextChapter() const;

    bool IsCurrentLevelCompleted() const { return CurrentLevel().state == LevelState::Completed; }
    bool IsLastLevelInChapter() const { return CurrentLevelNumber() == CurrentChapterSettings().LevelCount(); }
    bool IsChapterUnlocked(int chapterIndex) const { return chapterIndex >= 0 && chapterIndex < UnlockedCount(); }
    bool IsLevelUnlocked(int levelIndex) const { return IsLevelUnlocked(CurrentChapterIndex(), levelIndex); }
    bool IsLevelUnlocked(int chapterIndex, int levelIndex) const {
        return StateOf(chapterIndex, levelIndex) != LevelState::Locked;
    }
    bool IsLevelInChapterCompleted(int chapterIndex, int levelIndex) const {
        return StateOf(chapterIndex, levelIndex) == LevelState::Completed;
    }
    bool IsChapterCompleted(int chapterIndex) const;
    bool CanUnlockSecondChapter() const { return UnlockedCount() == 1 && IsChapterCompleted(0); }
    bool IsChapterJustFinished() const {
        return CurrentChapterIndex() == UnlockedCount() - 1 && IsChapterCompleted(CurrentChapterIndex());
    }

    /// Both ignore what is not open. The first does not save.
    void SetCurrentChapter(int chapterIndex);
    void UpdateCurrentLevelsPosition(int chapterIndex, int levelIndex);
    /// Completes the current level and opens the next.
    void SaveCompletedLevel();
    void NextLevel(bool moveOn);
    /// Opens the next chapter; they open in order.
    void UnlockChapter();
    void UnlockAll();
    void PickKey(KeyRewardPlacement placement) { PickKey(GetKeyIndex(placement)); }
    void PickKey(int index);
    void Save() const;

private:
    int UnlockedCount() const { return static_cast<int>(_data.Chapters.size()); }
    LevelState StateOf(int chapterIndex, int levelIndex) const;
    ChapterSaveData& Chapter() { return _data.Chapters[CurrentChapterIndex()]; }
    void BringIntoRange();

    const LevelsSettings* _settings = nullptr;
    GameProgressionData _data;
};

}  // namespace keyhole::flow
