#include "app/types.h"
#include "flow/boot/loading_screen.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/exit_room.h"
#include "flow/round/finish_trigger.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/health.h"
#include "flow/round/players_holder.h"
#include "flow/round/spawn_points.h"
#include "flow/states/game_states_manager.h"

namespace keyhole::app {

void AddFlowTypes(engine::TypeRegistry& types) {
    using namespace flow;
    types.Add<GameplayLevelInfo, LevelsManager, LoadingScreen>();
    types.Add<ExitRoom, FinishTrigger, GameResultTracker, Health, PlayersHolder, SpawnPoints, StartPoint>();
    types.Add<GameStatesManager>();
}

}  // namespace keyhole::app
