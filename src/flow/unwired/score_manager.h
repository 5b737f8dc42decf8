#pragma once

#include <string_view>

namespace keyhole::flow {

/// A score with a streak multiplier and a saved best.
class ScoreManager {
public:
    void Initialize();
    void Add(int value) { Score += value; }
    /// A perfect one lengthens the streak; any other ends it. Gives what was added.
    int Add(int value, bool isPerfect);
    void TrySaveBestScore();
    void Reset();

    int Score = 0;
    int BestScore = 0;
    int Multiplier = 1;

private:
    static constexpr std::string_view bestScoreKey = "BestScoreKey";
};

}  // namespace keyhole::flow
