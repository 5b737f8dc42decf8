/*
 * Keeps the record of the last started level and derives the finish record from it and from live
 * counters. StartGame sets both the clock and the record that a later finish reads, and Initialize
 * brings the record back from the save.
 */
#include "meta/analytics/level_progression_holder.h"

#include "core/saving/data_saver.h"
#include "flow/levels/levels_manager.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/round/game_result_tracker.h"
#include "meta/analytics/analytics_event.h"

namespace keyhole::meta {

void LevelProgressionHolder::Initialize() {
    _start = core::DataSaver::Get<StartLevelProgressionData>();
}

const StartLevelProgressionData& LevelProgressionHolder::StartGame(std::string_view gameMode) {
    // Kept in memory only, unlike the record; the finish time is counted from here.
    _startGameTime = Time::Now();
    _start = DescribeLevel();
    // A chapter named "forest", level 3 and mode "Seek" give "forest_3_Seek". DescribeLevel leaves
    // the name and the mode empty.
    _start->LevelName = fmt::format("{}_{}_{}", _chaptersLevelsDataHolder->CurrentChapterAnalyticsName(),
                                    _chaptersLevelsDataHolder->CurrentLevelNumber(), gameMode);
    _start->GameMode = ToLower(gameMode);
    core::DataSaver::Save(*_start);
    return *_start;
}

FinishLevelProgressionData LevelProgressionHolder::CrateFinishGameData(std::string_view result) const {
    FinishLevelProgressionData finish{DescribeLevel(), std::string(result)};
    if (_start) {
        finish.LevelName = _start->LevelName;
        finish.GameMode = _start->GameMode;
    }
    const int total = _gameResultTracker->TotalTasksCount;
    finish.Time = static_cast<int>(Time::Now() - _startGameTime);
    // Multiplied before dividing, as whole numbers would lose the fraction: 2 of 3 tasks give 200
    // / 3 = 66. With no tasks it is 0.
    finish.Progress = total > 0 ? _gameResultTracker->TasksCompletedCount * 100 / total : 0;
    finish.Continue = _levelsManager->ContinueCount();
    return finish;
}

StartLevelProgressionData LevelProgressionHolder::DescribeLevel() const {
    const int level = _levelsManager->Level;
    // At least 1, because the loop number below divides by it.
    const int unique = std::max(_levelsManager->UniqueLevelsCount, 1);
    return {.LevelNumber = level,
            .TotalGamesPlayed = _levelsManager->TotalGamesPlayed,
            .LevelDifficult = "Easy",
            .LevelType = "Normal",
            .LevelLoop = level <= unique ? 1 : level / unique + 1,
            .LevelRandom = _levelsManager->IsRandomLevel()};
}

}  // namespace keyhole::meta
