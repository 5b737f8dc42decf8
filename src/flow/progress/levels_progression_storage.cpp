/*
 * Keeps a saved victory count for each side and writes it out after each victory. Initialize has
 * to come first, and after the chapters' progress is loaded, since an empty record is seeded from
 * the keys found there.
 */
#include "flow/progress/levels_progression_storage.h"

#include "core/saving/data_saver.h"
#include "core/values/counts.h"
#include "flow/progress/chapters_levels_data_holder.h"

namespace keyhole::flow {

void LevelsProgressionStorage::Initialize() {
    _data = core::DataSaver::Get<LevelsProgressionData>().value_or(LevelsProgressionData());
    if (_data.hunterCompletedLevels > 0 || _data.victimCompletedLevels > 0) return;

    // Whoever won keys before victories were counted starts with one victory for each.
    std::tie(_data.hunterCompletedLevels, _data.victimCompletedLevels) = _chapters->GetAllVictimKeysPicked();
    core::DataSaver::Save(_data);
}

bool LevelsProgressionStorage::TryCompleteLevel(meta::ItemCategory category) {
    int& count = category == meta::ItemCategory::Hunter ? _data.hunterCompletedLevels : _data.victimCompletedLevels;
    // Stops at the top of the range instead of overflowing.
    count = core::AddSaturated(count, 1);
    core::DataSaver::Save(_data);
    return true;
}

int LevelsProgressionStorage::GetLevelsCompletedCount(meta::ItemCategory category) const {
    return category == meta::ItemCategory::Hunter ? _data.hunterCompletedLevels : _data.victimCompletedLevels;
}

}  // namespace keyhole::flow
