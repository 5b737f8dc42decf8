#pragma once

#include "meta/analytics/level_progression_data.h"

namespace keyhole::flow {
class ChaptersLevelsDataHolder;
class GameResultTracker;
class LevelsManager;
}  // namespace keyhole::flow

namespace keyhole::meta {

/// Describes the level that was started last, for analytics.
class LevelProgressionHolder {
public:
    void Inject(engine::Injector& inject) { inject(_levelsManager, _chaptersLevelsDataHolder, _gameResultTracker); }
    void Initialize();

    /// Keeps and saves the record. The mode is "Seek" or "Hide".
    const StartLevelProgressionData& StartGame(std::string_view gameMode);
    /// With no start on record, the level's name and mode are empty.
    FinishLevelProgressionData CrateFinishGameData(std::string_view result) const;
    /// None until the first level of a new player.
    const std::optional<StartLevelProgressionData>& LastStart() const { return _start; }

private:
    StartLevelProgressionData DescribeLevel() const;

    flow::LevelsManager* _levelsManager = nullptr;
    flow::ChaptersLevelsDataHolder* _chaptersLevelsDataHolder = nullptr;
    flow::GameResultTracker* _gameResultTracker = nullptr;
    std::optional<StartLevelProgressionData> _start;
    float _startGameTime = 0;
};

}  // namespace keyhole::meta
