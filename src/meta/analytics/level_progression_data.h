#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

/// Saved at every level start; the ad events that follow carry it.
struct StartLevelProgressionData {
    void Fields(engine::FieldVisitor& field) {
        field("LevelNumber", LevelNumber);
        field("LevelName", LevelName);
        field("TotalGamesPlayed", TotalGamesPlayed);
        field("LevelDifficult", LevelDifficult);
        field("LevelType", LevelType);
        field("LevelLoop", LevelLoop);
        field("LevelRandom", LevelRandom);
        field("GameMode", GameMode);
    }

    int LevelNumber = 0;
    std::string LevelName;
    int TotalGamesPlayed = 0;
    std::string LevelDifficult;
    std::string LevelType;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::string GameMode;
};

/// Saved only while the game is in the background during play, in case it never comes back.
struct FinishLevelProgressionData : StartLevelProgressionData {
    void Fields(engine::FieldVisitor& field) {
        StartLevelProgressionData::Fields(field);
        field("LevelResult", LevelResult);
        field("Time", Time);
        field("Progress", Progress);
        field("Continue", Continue);
    }

    std::string LevelResult;
    int Time = 0;      ///< Whole seconds.
    int Progress = 0;  ///< Whole percent of the tasks.
    int Continue = 0;
};

}  // namespace keyhole::meta
