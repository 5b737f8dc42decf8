/*
 * Turns what was achieved in a won round into key credits and notes them in the result. Accrue
 * records a key in the progress and raises the pick-up event, while NoteGroundKeys only reads.
 * Both work on the current level of the progress, so TryAccrue must run before that moves on, or
 * the keys would go to the next level.
 */
#include "flow/keys/victory_keys_accrue.h"

#include "core/saving/data_saver.h"
#include "flow/keys/keys_give_away.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/results/result_payout.h"
#include "flow/round/game_result_tracker.h"

namespace keyhole::flow {

void VictoryKeysAccrue::TryAccrue(ConfigureResultData& resultData, characters::UnitRole playerRole) const {
    if (_keysGiveAway->IsKeyPicked) resultData.RoleKeyInfo = Accrue(ToKeyRewardPlacement(playerRole));
    if (_progress->IsCurrentChapterHasAdditionalGoal() && _tracker->TasksCompletedCount == GameResultTracker::kSlots) {
        resultData.AdditionalGoalKeyInfo = Accrue(KeyRewardPlacement::Result);
    }
    NoteGroundKeys(resultData, *_progress);
}

LevelKeyInfo VictoryKeysAccrue::Accrue(KeyRewardPlacement placement) const {
    const int index = ChaptersLevelsDataHolder::GetKeyIndex(placement);
    // Replaying a level ends here for a key already won: it is shown as received and not paid
    // again.
    if (_progress->CurrentLevelKeysPicked()[index]) return LevelKeyInfo::Received;
    // A crash between the two must not mark the key as won and leave it unpaid.
    const core::DataSaver::Together together;
    _progress->PickKey(index);
    _consumables->Picked.Raise(ResultScreenReward(mechanics::ConsumableType::Key, 1, false));
    return LevelKeyInfo::Picked;
}

// Changes only the entries of keys that were found, and leaves the others as the caller set them.
void NoteGroundKeys(ConfigureResultData& resultData, const ChaptersLevelsDataHolder& progress) {
    if (!progress.IsCurrentChapterHasKeysOnGround()) return;
    const std::vector<bool>& keys = progress.CurrentLevelKeysPicked();
    if (keys[LevelSaveData::kFirstGroundKey]) resultData.AdditionalGoalKeyInfo = LevelKeyInfo::Received;
    if (keys[LevelSaveData::kFirstGroundKey + 1]) resultData.AdditionalGoalSecondKeyInfo = LevelKeyInfo::Received;
}

}  // namespace keyhole::flow
