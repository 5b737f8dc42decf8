/*
 * Turns a level number into a chapter index and a level index, and keeps the related counts in
 * saved data. Initialize reads the saved number, adds up the catalogue and resolves the number
 * through LoadLevel. Numbers within the catalogue are found by walking the chapters, and those
 * beyond it follow LevelsEndSelection. Settings must be injected before Initialize.
 */
#include "flow/levels/levels_manager.h"

#include "core/extensions/collection_extensions.h"
#include "core/saving/data_saver.h"
#include "core/selection/index_navigator.h"
#include "core/values/counts.h"

namespace keyhole::flow {

namespace {

using core::DataSaver;

core::IndicesList IndicesFrom(int start, int end) {
    return core::IndicesList(core::ArrayExtension::CreateIntArrayFromRange(start, end));
}

/// Saves and gives the count plus one.
int Increment(std::string_view key, int count) {
    DataSaver::SaveProperty(key, core::AddSaturated(count, 1));
    return core::AddSaturated(count, 1);
}

}  // namespace

void RandomSetsData::Fields(engine::FieldVisitor& field) {
    field("CurrentSetIndex", CurrentSetIndex);
    field("CurrentLevelIndex", CurrentLevelIndex);
    field("AvailableSets", AvailableSets);
}

void LevelsManager::Initialize() {
    Level = DataSaver::GetIntProperty(LevelKey, 1);
    TotalGamesPlayed = DataSaver::GetIntProperty(TotalGamesCountKey, 0);
    TotalLevelsFinished = DataSaver::GetIntProperty(TotalLevelsFinishedKey, 1);
    for (const auto& set : settings->sets) {
        // Adds to the member instead of setting it, so the totals are right only if Initialize
        // runs once.
        TotalLevels += set->LevelCount();
        if (!set->isLooped) UniqueLevelsCount += set->LevelCount();
    }
    if (Level > TotalLevels) {
        // Lists that are already saved stay as they are, so a restart does not bring back levels
        // that were drawn before.
        if (!DataSaver::Get<core::IndicesList>(AvailableLevelsListKey))
            DataSaver::Save(AvailableLevelsListKey, IndicesFrom(0, TotalLevels));
        if (!DataSaver::Get<RandomSetsData>(RandomSetDataKey)) {
            DataSaver::Save(RandomSetDataKey,
                            RandomSetsData{.AvailableSets = IndicesFrom(settings->skipSets, settings->ChapterCount())});
        }
    }
    LoadLevel();
}

void LevelsManager::SetLevel(int chapterIndex, int levelIndex) {
    // Chapter 1 and level 2, both counted from 0, give 1 * 5 + 2 + 1 = 8. The number is not saved
    // here, and the indices are set without LoadLevel.
    Level = chapterIndex * LevelsSet::kMostLevels + levelIndex + 1;
    _setIndex = chapterIndex;
    _levelIndex = levelIndex;
}

void LevelsManager::SetLevel(int level) {
    Level = level;
    DataSaver::SaveProperty(LevelKey, Level);
    LoadLevel();
}

void LevelsManager::UpdateLoadLevelName(int chapterIndex, int levelIndex) {
    // Only notes the scene's name. An index outside the catalogue throws std::out_of_range.
    LoadLevelSceneName = settings->sets.at(chapterIndex)->levels.at(levelIndex).sceneName;
}

int LevelsManager::NextSetIndex() const {
    return core::IndexNavigator::GetNextIndexLoop(_setIndex, settings->ChapterCount());
}

void LevelsManager::IncrementTotalGamesPlayed() {
    TotalGamesPlayed = Increment(TotalGamesCountKey, TotalGamesPlayed);
}

void LevelsManager::IncrementTotalLevelsFinished() {
    TotalLevelsFinished = Increment(TotalLevelsFinishedKey, TotalLevelsFinished);
}

int LevelsManager::ContinueCount() const {
    return DataSaver::GetIntProperty(ContinueKey(), 0);
}

void LevelsManager::IncrementContinueCount() const {
    Increment(ContinueKey(), ContinueCount());
}

void LevelsManager::LoadLevel() {
    // With an empty catalogue the remainder below would divide by zero.
    if (TotalLevels == 0) return;
    if (Level <= TotalLevels) return LoadLevelByNumber(Level);
    if (settings->LevelsEndSelection == LevelsEndSelection::Loop) LoadLevelByNumber(Level % TotalLevels);
    if (settings->LevelsEndSelection == LevelsEndSelection::RandomNotRepeatLevel) LoadRandomNotRepeatedLevel();
}

void LevelsManager::LoadLevelByNumber(int number) {
    // Takes off each chapter's levels until the number fits. With chapters of five, 7 becomes 2 in
    // the second chapter, which gives set 1 and level 1. A number beyond the last chapter leaves
    // both indices unchanged.
    for (int set = 0; set < settings->ChapterCount(); ++set) {
        if (number <= settings->sets[set]->LevelCount()) {
            _setIndex = set;
            _levelIndex = std::max(number, 1) - 1;
            return;
        }
        number -= settings->sets[set]->LevelCount();
    }
}

void LevelsManager::LoadRandomNotRepeatedLevel() {
    const core::IndicesList all = IndicesFrom(0, TotalLevels);
    core::IndicesList available = DataSaver::Get<core::IndicesList>(AvailableLevelsListKey).value_or(all);
    if (available.Count() == 0) available = all;

    // Seeded with the level number, so the same number and the same list give the same draw. Each
    // call also uses up an entry, so a repeated call draws from a shorter list.
    const int index = engine::RandomSource(Level).Range(0, available.Count());
    // The list counts levels from 0 and LoadLevelByNumber from 1: a drawn 5 asks for level 6.
    LoadLevelByNumber(core::AddSaturated(available[index], 1));
    available.RemoveAt(index);
    // When the last entry is drawn the full list is saved, and a new cycle begins.
    DataSaver::Save(AvailableLevelsListKey, available.Count() == 0 ? all : available);
}

}  // namespace keyhole::flow
