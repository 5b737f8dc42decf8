/*
 * Keeps a running score, its streak multiplier and a best score that is saved only when beaten.
 */
#include "flow/unwired/score_manager.h"

#include "core/saving/data_saver.h"

namespace keyhole::flow {

void ScoreManager::Initialize() {
    BestScore = core::DataSaver::GetIntProperty(bestScoreKey, 0);
    Multiplier = 1;
}

int ScoreManager::Add(int value, bool isPerfect) {
    // Changes before it is applied: from 1, perfect tens add 20, then 30, and an imperfect one
    // adds 10.
    Multiplier = isPerfect ? Multiplier + 1 : 1;
    Add(value * Multiplier);
    return value * Multiplier;
}

void ScoreManager::TrySaveBestScore() {
    if (Score <= BestScore) return;
    BestScore = Score;
    core::DataSaver::SaveProperty(bestScoreKey, BestScore);
}

void ScoreManager::Reset() {
    Multiplier = 1;
    Score = 0;
}

}  // namespace keyhole::flow
