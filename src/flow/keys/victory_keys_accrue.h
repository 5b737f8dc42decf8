#pragma once

#include "engine/engine.h"
#include "flow/progress/progress_data.h"
#include "flow/results/configure_result_data.h"

namespace keyhole::mechanics {
struct ConsumablesEventsChannel;
}

namespace keyhole::flow {

class ChaptersLevelsDataHolder;
class GameResultTracker;
class KeysGiveAway;

/// Credits a victory's keys, each once for a level.
class VictoryKeysAccrue {
public:
    void Inject(engine::Injector& inject) { inject(_keysGiveAway, _progress, _tracker, _consumables); }

    /// Notes in the result which keys are new and which were won before.
    void TryAccrue(ConfigureResultData& resultData, characters::UnitRole playerRole) const;

private:
    LevelKeyInfo Accrue(KeyRewardPlacement placement) const;

    KeysGiveAway* _keysGiveAway = nullptr;
    ChaptersLevelsDataHolder* _progress = nullptr;
    GameResultTracker* _tracker = nullptr;
    mechanics::ConsumablesEventsChannel* _consumables = nullptr;
};

/// Marks as received the keys that were found on the current level's ground, if its chapter has any.
void NoteGroundKeys(ConfigureResultData& resultData, const ChaptersLevelsDataHolder& progress);

}  // namespace keyhole::flow
