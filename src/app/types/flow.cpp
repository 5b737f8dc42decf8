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
#include "flow/states/results/loss_states.h"
#include "flow/states/results/victory_state.h"
#include "flow/tutorial/tutorial_controller.h"
#include "flow/tutorial/tutorial_kill_scene.h"
#include "flow/tutorial/tutorial_panel.h"
#include "flow/tutorial/tutorial_states.h"
#include "flow/tutorial/unlock_new_chapter_tutorial.h"
#include "flow/unwired/enemies_counter_view.h"

namespace keyhole::app {

void AddFlowTypes(engine::TypeRegistry& types) {
    using namespace flow;
    types.Add<GameplayLevelInfo, LevelsManager, LoadingScreen>();
    types.Add<ExitRoom, FinishTrigger, GameResultTracker, Health, PlayersHolder, SpawnPoints, StartPoint>();
    types.Add<GameStatesManager>();
    types.Add<VictoryState, GameOverState, TimeIsUpGameOverState, EnemiesCounterView>();
    types.Add<TutorialState, TutorialVictoryState, TutorialController, TutorialPanel, UnlockNewChapterTutorialPanel>();
    types.Add<TutorialKillScene, TutorialHunter, TutorialVictim>();
}

}  // namespace keyhole::app
