/*
 * Counts steps toward the next item and saves the counter, encrypted, after each one. UpdateData
 * has to come before NextStep, because it builds the key that the record is saved under.
 */
#include "meta/unwired/unlock_item_progression.h"

#include "core/saving/data_saver.h"

namespace keyhole::meta {

UnlockItemProgression::UnlockItemProgression(int defaultUnlockedCount, std::vector<int> steps)
    : _defaultUnlockedCount(defaultUnlockedCount), _steps(std::move(steps)), _data{defaultUnlockedCount} {}

void UnlockItemProgression::UpdateData(characters::UnitRole role) {
    _key = std::string(engine::EnumName(role)) + "_ProgressData";
    _data = core::DataSaver::GetEncrypted<UnlockItemProgressionData>(_key).value_or(
        UnlockItemProgressionData{_defaultUnlockedCount});
}

bool UnlockItemProgression::NextStep() {
    const bool isUnlocked = ++_data.Step >= StepSize();
    if (isUnlocked) _data = {_data.ItemsUnlocked + 1, 0};
    core::DataSaver::SaveEncrypted(_key, _data);
    return isUnlocked;
}

int UnlockItemProgression::StepSize() const {
    // With 2 items unlocked by default and steps {3, 5}, the third item takes 3 steps, the fourth
    // 5, and each later one 5 again.
    const auto earned = static_cast<std::size_t>(std::max(_data.ItemsUnlocked - _defaultUnlockedCount, 0));
    return _steps.at(std::min(earned, _steps.size() - 1));
}

}  // namespace keyhole::meta
