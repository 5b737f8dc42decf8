/*
 * Holds two victory counters, one for each side, in a record that is loaded once and saved on
 * change. The chapters' progress serves only to seed them.
 */
#pragma once

#include "engine/engine.h"
#include "meta/skins/item_category.h"

namespace keyhole::flow {

class ChaptersLevelsDataHolder;

// The quoted names identify the counts in the saved record, so renaming one would lose its saved
// value.
struct LevelsProgressionData {
    void Fields(engine::FieldVisitor& field) {
        field.Count("hunterCompletedLevels", hunterCompletedLevels);
        field.Count("victimCompletedLevels", victimCompletedLevels);
    }

    int hunterCompletedLevels = 0;
    int victimCompletedLevels = 0;
};

/// The victories on each side, replays included.
class LevelsProgressionStorage {
public:
    void Inject(engine::Injector& inject) { inject(_chapters); }
    void Initialize();

    /// Counts one victory; always true.
    bool TryCompleteLevel(meta::ItemCategory category);
    int GetLevelsCompletedCount(meta::ItemCategory category) const;

private:
    ChaptersLevelsDataHolder* _chapters = nullptr;
    LevelsProgressionData _data;
};

}  // namespace keyhole::flow
