/*
 * Saves a "game_closed" finish whenever the game is paused during gameplay and deletes it on
 * return. If the game never returns, the record survives and is sent at the next start.
 */
#include "meta/analytics/exit_game_analytics_handler.h"

#include "core/saving/data_saver.h"
#include "flow/states/game_states_manager.h"
#include "meta/analytics/analytics_service.h"
#include "meta/analytics/level_progression_holder.h"

namespace keyhole::meta {

void ExitGameAnalyticsHandler::OnStart() {
    engine::GetWorld().PauseChanged.Add(this, &ExitGameAnalyticsHandler::HandlePause);
    if (const auto left = core::DataSaver::Get<FinishLevelProgressionData>()) {
        _analyticsService->TrackLeaveLevelProgression(*left);
        // Without this the same record would be sent again at the following start.
        core::DataSaver::Clear<FinishLevelProgressionData>();
    }
}

void ExitGameAnalyticsHandler::HandlePause(bool isPaused) {
    if (!_gameStatesManager->IsIn(flow::GameStateName::Gameplay)) return;
    if (isPaused) {
        core::DataSaver::Save(_levelProgressionHolder->CrateFinishGameData(GameResult::GameClosed));
    } else {
        core::DataSaver::Clear<FinishLevelProgressionData>();
    }
}

}  // namespace keyhole::meta
