#pragma once

#include "engine/engine.h"
#include "mechanics/pickups/consumables_events_channel.h"

namespace keyhole::flow {

class ChaptersLevelsDataHolder;
class LevelsManager;

struct PickedKeys {
    static constexpr int kCount = 2;

    void Fields(engine::FieldVisitor& field) { field("values", values); }

    std::vector<bool> values = std::vector<bool>(kCount);
};

/// Remembers which of the keys on a level's ground have been picked up.
class LevelKeys {
public:
    void Inject(engine::Injector& inject) { inject(_consumables, _progress, _levels); }
    void Initialize();
    void Dispose() { _picked.Dispose(); }

    /// Ignores a key that has no place in the level.
    void PickKey(const mechanics::ConsumableUpdateData& data) const;
    /// Hides the pick-ups below the container that were taken before, and numbers the others.
    void UpdateLevelKeys(const engine::Transform& container) const;
    std::string SaveDataKey() const;

private:
    PickedKeys Load() const;

    mechanics::ConsumablesEventsChannel* _consumables = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    LevelsManager* _levels = nullptr;
    Subscription _picked;
};

}  // namespace keyhole::flow
