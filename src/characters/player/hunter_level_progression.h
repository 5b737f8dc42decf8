#pragma once

#include "engine/engine.h"

namespace keyhole::characters {

/// Counts the hunter's catches. The top level is reached with one victim left.
class HunterLevelProgression : public engine::Component {
public:
    void Construct(int victimsCount) {
        _maxLevel = std::max(1, victimsCount - 1);
        _currentLevel = 0;
    }
    void LevelUp() { ++_currentLevel; }
    float Ratio() const { return static_cast<float>(_currentLevel) / static_cast<float>(_maxLevel); }

private:
    int _currentLevel = 0;
    int _maxLevel = 1;
};

}  // namespace keyhole::characters
