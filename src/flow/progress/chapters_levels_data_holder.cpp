/*
 * Keeps the player's progress through chapters and levels, and saves it as one record. A chapter
 * or level is open when it has an entry in the lists, so unlocking means adding one. Initialize
 * loads the record and fits it to the catalogue, which lets the other methods index the current
 * chapter and level directly. SaveCompletedLevel must come before NextLevel, since it opens the
 * level to move to.
 */
#include "flow/progress/chapters_levels_data_holder.h"

#include "core/saving/data_saver.h"

namespace keyhole::flow {

namespace {

/// Leaves from 1 to `most` entries, and the index on one of them.
template <class T>
void Fit(std::vector<T>& entries, int most, int& index) {
    // An empty list gets one entry. Six entries where five are allowed lose the last, and an index
    // of 5 then becomes 4.
    entries.resize(std::clamp<std::size_t>(entries.size(), 1, most));
    index = std::clamp(index, 0, static_cast<int>(entries.size()) - 1);
}

}  // namespace

void ChaptersLevelsDataHolder::Initialize() {
    _data = core::DataSaver::Get<GameProgressionData>(SaveKey).value_or(GameProgressionData());
    BringIntoRange();
}

int ChaptersLevelsDataHolder::CurrentLevelKeysPickedCount() const {
    return static_cast<int>(std::ranges::count(CurrentLevelKeysPicked(), true));
}

// Returns by value, because for a locked level the answer comes from a temporary with no progress.
std::vector<bool> ChaptersLevelsDataHolder::GetLevelKeysPicked(int levelIndex) const {
    return IsLevelUnlocked(levelIndex) ? CurrentChapter().levelSaveData[levelIndex].keysPicked
                                       : LevelSaveData().keysPicked;
}

std::pair<int, int> ChaptersLevelsDataHolder::GetAllVictimKeysPicked() const {
    int hunter = 0;
    int victim = 0;
    for (const ChapterSaveData& chapter : _data.Chapters) {
        for (const LevelSaveData& level : chapter.levelSaveData) {
            // Leaves the chapter at its first unfinished level, so keys picked there are not
            // counted.
            if (level.state != LevelState::Completed) break;
            hunter += level.keysPicked[GetKeyIndex(KeyRewardPlacement::Hunter)];
            victim += level.keysPicked[GetKeyIndex(KeyRewardPlacement::Victim)];
        }
    }
    return {hunter, victim};
}

int ChaptersLevelsDataHolder::GetKeyIndex(KeyRewardPlacement placement) {
    if (placement == KeyRewardPlacement::Victim) return 0;
    // Any placement other than Victim and Hunter shares the slot of the first ground key.
    return placement == KeyRewardPlacement::Hunter ? 1 : LevelSaveData::kFirstGroundKey;
}

const LevelsSet* ChaptersLevelsDataHolder::NextChapter() const {
    // Chapters open in order, so the number of open ones is also the index of the next: with two
    // open it is sets[2].
    return UnlockedCount() < _settings->ChapterCount() ? _settings->sets[UnlockedCount()].Get() : nullptr;
}

bool ChaptersLevelsDataHolder::IsChapterCompleted(int chapterIndex) const {
    return IsChapterUnlocked(chapterIndex) &&
           IsLevelInChapterCompleted(chapterIndex, _settings->sets[chapterIndex]->LevelCount() - 1);
}

void ChaptersLevelsDataHolder::SetCurrentChapter(int chapterIndex) {
    // Not saved here, unlike in UpdateCurrentLevelsPosition. A locked chapter is ignored.
    if (IsChapterUnlocked(chapterIndex)) _data.currentChapterIndex = chapterIndex;
}

void ChaptersLevelsDataHolder::UpdateCurrentLevelsPosition(int chapterIndex, int levelIndex) {
    if (!IsLevelUnlocked(chapterIndex, levelIndex)) return;
    // The chapter is switched first, so that the level index goes to the new chapter and not to
    // the one being left.
    _data.currentChapterIndex = chapterIndex;
    Chapter().currentLevelIndex = levelIndex;
    Save();
}

void ChaptersLevelsDataHolder::SaveCompletedLevel() {
    auto& levels = Chapter().levelSaveData;
    levels[Chapter().currentLevelIndex].state = LevelState::Completed;
    // Opens a level only after the newest one. With three entries, finishing level 3 adds a
    // fourth, while replaying level 2 adds nothing.
    if (!IsLastLevelInChapter() && CurrentLevelNumber() == std::ssize(levels)) levels.emplace_back();
    Save();
}

void ChaptersLevelsDataHolder::NextLevel(bool moveOn) {
    // If the next level is locked or the chapter has ended, the position stays where it is.
    if (moveOn) UpdateCurrentLevelsPosition(CurrentChapterIndex(), CurrentChapter().currentLevelIndex + 1);
}

void ChaptersLevelsDataHolder::UnlockChapter() {
    if (!NextChapter()) return;
    _data.Chapters.emplace_back();
    Save();
}

void ChaptersLevelsDataHolder::UnlockAll() {
    // Starts from nothing, so completed levels and picked keys are lost.
    _data.Chapters.clear();
    for (const auto& set : _settings->sets) {
        if (!set->isLooped) _data.Chapters.emplace_back().levelSaveData.resize(set->levels.size());
    }
    // Marks the new entries as unlocked, so it must run before they are saved.
    BringIntoRange();
    Save();
}

void ChaptersLevelsDataHolder::PickKey(int index) {
    if (index < 0 || index >= LevelSaveData::kKeyCount) return;
    Chapter().levelSaveData[Chapter().currentLevelIndex].keysPicked[index] = true;
    Save();
}

void ChaptersLevelsDataHolder::Save() const {
    core::DataSaver::Save(SaveKey, _data);
}

LevelState ChaptersLevelsDataHolder::StateOf(int chapterIndex, int levelIndex) const {
    if (!IsChapterUnlocked(chapterIndex)) return LevelState::Locked;
    const auto& levels = GetData(chapterIndex).levelSaveData;
    // A level without an entry counts as locked, and so does a negative index.
    return levelIndex >= 0 && levelIndex < std::ssize(levels) ? levels[levelIndex].state : LevelState::Locked;
}

void ChaptersLevelsDataHolder::BringIntoRange() {
    // Chapters are fitted first, so that the loop below never reaches past the catalogue's sets.
    Fit(_data.Chapters, _settings->ChapterCount(), _data.currentChapterIndex);
    for (int index = 0; ChapterSaveData & chapter : _data.Chapters) {
        Fit(chapter.levelSaveData, _settings->sets[index++]->LevelCount(), chapter.currentLevelIndex);
        for (LevelSaveData& level : chapter.levelSaveData) {
            // A level has an entry only once it is open.
            if (level.state != LevelState::Completed) level.state = LevelState::Unlocked;
            // Other methods read the key slots without a size test, so a shorter saved list is
            // filled up with false.
            level.keysPicked.resize(LevelSaveData::kKeyCount);
        }
    }
}

}  // namespace keyhole::flow
