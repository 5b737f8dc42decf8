#pragma once

#include "characters/units/unit_role.h"
#include "engine/engine.h"

namespace keyhole::meta {

struct UnlockItemProgressionData {
    void Fields(engine::FieldVisitor& field) {
        field("ItemsUnlocked", ItemsUnlocked);
        field("Step", Step);
    }

    int ItemsUnlocked = 0;
    int Step = 0;
};

/// A saved counter of steps toward each side's next item, from before skins followed the victories.
class UnlockItemProgression {
public:
    /// Each item takes the next of the steps, and the last step repeats.
    UnlockItemProgression(int defaultUnlockedCount, std::vector<int> steps);

    /// Turns to that side's record.
    void UpdateData(characters::UnitRole role);
    /// Tells whether this step unlocked an item.
    bool NextStep();

    int ItemsUnlocked() const { return _data.ItemsUnlocked; }
    int ProgressionPercent() const { return _data.Step * 100 / StepSize(); }
    float CurrentProgressionPercentNormalized() const { return ShareOf(_data.Step); }
    float TargetProgressionPercentNormalized() const { return ShareOf(_data.Step + 1); }

private:
    int StepSize() const;
    float ShareOf(int step) const { return static_cast<float>(step) / static_cast<float>(StepSize()); }

    int _defaultUnlockedCount;
    std::vector<int> _steps;
    std::string _key;
    UnlockItemProgressionData _data;
};

}  // namespace keyhole::meta
