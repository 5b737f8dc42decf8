/*
 * Adds types of namespace flow to the registry: levels, round objects, game states, the tutorial
 * and the installers. Some of flow is added elsewhere: the cameras by AddEffectsTypes, SettingsUi,
 * TestDir and VisibleInvisible by AddKitTypes, and DebugInstaller by AddMetaTypes.
 */
#include "app/types.h"
#include "flow/boot/game_loader.h"
#include "flow/boot/loading_screen.h"
#include "flow/composition/ads_reward_installer.h"
#include "flow/composition/data_installer.h"
#include "flow/composition/game_installer.h"
#include "flow/composition/game_settings_installer.h"
#include "flow/composition/gameplay_installer.h"
#include "flow/composition/level_installer.h"
#include "flow/composition/services_installer.h"
#include "flow/composition/ui_installer.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/round/exit_room.h"
#include "flow/round/finish_trigger.h"
#include "flow/round/game_result_tracker.h"
#include "flow/round/health.h"
#include "flow/round/players_holder.h"
#include "flow/round/spawn_points.h"
#include "flow/states/countdown_states.h"
#include "flow/states/game_states_manager.h"
#include "flow/states/gameplay_states.h"
#include "flow/states/initial_game_state.h"
#include "flow/states/load_level_state.h"
#include "flow/states/menu_state.h"
#include "flow/states/results/loss_states.h"
#include "flow/states/results/victory_state.h"
#include "flow/states/shop_state.h"
#include "flow/states/start_game_power_ups_selection_state.h"
#include "flow/tutorial/tutorial_controller.h"
#include "flow/tutorial/tutorial_kill_scene.h"
#include "flow/tutorial/tutorial_panel.h"
#include "flow/tutorial/tutorial_states.h"
#include "flow/tutorial/unlock_new_chapter_tutorial.h"
#include "flow/unwired/enemies_counter_view.h"
#include "flow/unwired/start_game_transition.h"

namespace keyhole::app {

// To add a state or an installer, include its header above and list it here; being declared is not
// enough for content to find it.
void AddFlowTypes(engine::TypeRegistry& types) {
    using namespace flow;
    types.Add<GameplayLevelInfo, LevelsManager, LoadingScreen>();
    types.Add<ExitRoom, FinishTrigger, GameResultTracker, Health, PlayersHolder, SpawnPoints, StartPoint>();
    types.Add<GameStatesManager>();
    types.Add<VictoryState, GameOverState, TimeIsUpGameOverState, EnemiesCounterView>();
    // TutorialState and TutorialVictoryState are listed with the tutorial's panels, apart from the
    // other states.
    types.Add<TutorialState, TutorialVictoryState, TutorialController, TutorialPanel, UnlockNewChapterTutorialPanel>();
    types.Add<TutorialKillScene, TutorialHunter, TutorialVictim>();
    // This is flow::GameLoader. The class of the same short name in flow::loading is added by
    // AddKitTypes as ProgressGameLoader, so the two stay apart in content.
    types.Add<GameLoader, ShaderVariantPreloader>();
    types.Add<AdsRewardInstaller, DataInstaller, GameInstaller, GameSettingsInstaller, GameplayInstaller,
              LevelInstaller, ServicesInstaller, UiInstaller>();
    // States are also listed in calls above and below this one, so search the whole function
    // before adding one.
    types.Add<InitialGameState, MenuState, ShopState, LoadLevelState, StartGamePowerUpsSelectionState,
              StartHideGameplayState, StartSeekGameplayState, GameplayState, ContinueGameplayState>();
    types.Add<CompleteStepState, StartGameTransition, StartGameTransitionState>();
}

}  // namespace keyhole::app
