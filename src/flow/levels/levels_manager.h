/*
 * Declares the state that says which level is current. Level is a number counted from 1, while the
 * set and level indices beside it count from 0, and the SetLevel overloads and Initialize keep
 * them together. Assigning Level directly would leave the indices behind.
 */
#pragma once

#include "core/values/indices_list.h"
#include "flow/levels/levels_settings.h"

namespace keyhole::flow {

class GameplayLevelInfo;

struct RandomSetsData {
    void Fields(engine::FieldVisitor& field);

    int CurrentSetIndex = -1;
    int CurrentLevelIndex = 0;
    // Filled by Initialize from skipSets on, so the chapters before that are left out.
    core::IndicesList AvailableSets;
};

/// Which level is played, and the saved counts of games, finished levels and continues.
class LevelsManager : public engine::Component {
public:
    static constexpr std::string_view LevelKey = "LevelKey";
    static constexpr std::string_view TotalGamesCountKey = "TotalGamesCountKey";
    static constexpr std::string_view TotalLevelsFinishedKey = "TotalLevelsFinishedKey";
    // Saved data is found by this text, which differs from the constant's name. Changing it would
    // lose the lists already saved.
    static constexpr std::string_view AvailableLevelsListKey = "LevelsLoopKey";
    static constexpr std::string_view RandomSetDataKey = "RandomSetDataKey";

    void Inject(engine::Injector& inject) override { inject(settings); }
    void Initialize();

    /// The lobby's choice. Level numbers count five to a chapter, from 1.
    void SetLevel(int chapterIndex, int levelIndex);
    /// A developer's choice, which is saved.
    void SetLevel(int level);
    void UpdateLoadLevelName(int chapterIndex, int levelIndex);

    int SetIndex() const { return _setIndex; }
    int LevelIndex() const { return _levelIndex; }
    int NextSetIndex() const;
    const LevelsSet& CurrentSet() const { return *settings->sets.at(_setIndex); }
    const LevelsSet& NextSet() const { return *settings->sets.at(NextSetIndex()); }
    // True for each choice but Loop, even while the level number is still within the catalogue.
    bool IsRandomLevel() const { return settings->LevelsEndSelection != LevelsEndSelection::Loop; }

    void IncrementTotalGamesPlayed();
    void IncrementTotalLevelsFinished();
    /// Of this level.
    int ContinueCount() const;
    // Const because only saved data changes; the count is read back from there each time.
    void IncrementContinueCount() const;

    const LevelsSettings* settings = nullptr;
    int Level = 1;
    Ref<GameplayLevelInfo> CurrentLevel;
    // Set by UpdateLoadLevelName and not by SetLevel, so choosing a level does not change it.
    std::string LoadLevelSceneName;
    int TotalLevels = 0;
    // Leaves out the chapters marked isLooped, which TotalLevels includes.
    int UniqueLevelsCount = 0;
    int TotalGamesPlayed = 0;
    int TotalLevelsFinished = 1;

private:
    void LoadLevel();
    void LoadLevelByNumber(int number);
    void LoadRandomNotRepeatedLevel();
    std::string ContinueKey() const { return "Continue_" + std::to_string(Level); }

    int _setIndex = 0;
    int _levelIndex = 0;
};

}  // namespace keyhole::flow
