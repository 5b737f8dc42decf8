/*
 * Ends a tutorial level by staging the winner's scene and then waiting for a button. Enter marks
 * the level complete, picks the hunter's or the victim's scene and sets a timer for the screen,
 * whose button calls Continue. That moves the tutorial on and leaves for the lobby or for a
 * freshly loaded scene. Exit clears up for both ways out.
 */
#include "characters/bots/enemy.h"
#include "characters/player/player.h"
#include "characters/player/player_presentation.h"
#include "engine/scene/scene.h"
#include "flow/boot/loading_screen.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/scenes_loader.h"
#include "flow/results/game_result_player_setup.h"
#include "flow/round/exit_room.h"
#include "flow/round/players_holder.h"
#include "flow/states/game_states_manager.h"
#include "flow/tutorial/tutorial_controller.h"
#include "flow/tutorial/tutorial_kill_scene.h"
#include "flow/tutorial/tutorial_states.h"
#include "ui/buttons/button.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::flow {

namespace {

constexpr float kHunterScreenDelay = 1;
constexpr float kVictimScreenDelay = 2.5f;
constexpr float kWalkDelay = 0.1f;

}  // namespace

void TutorialVictoryState::Inject(engine::Injector& inject) {
    inject(_tutorial, _panels, _player, _presentation, _stage, _levels, _scenes, _loadingScreen);
}

// The role is read here, while the controller still stands at the part just played; Continue
// advances it only later.
void TutorialVictoryState::Enter(GameState* /*from*/) {
    _tutorial->Complete();
    _player->SetActive(false);
    const bool isSeeking = _tutorial->CurrentPlayerRole() == characters::UnitRole::Hunter;
    isSeeking ? ShowHunterVictory() : ShowEscape();
    // The hunter's screen comes after 1 second, the victim's after 2.5, which leaves the longer
    // walk to the elevator time to be seen.
    tween::After(this, isSeeking ? kHunterScreenDelay : kVictimScreenDelay, [this] { ShowScreen(); });
}

void TutorialVictoryState::ShowHunterVictory() const {
    _stage->Place(_player->GetTransform(), characters::UnitRole::Hunter);
    _presentation->Victory();
    _stage->ShowFromTheFront();
}

void TutorialVictoryState::ShowEscape() const {
    const GameplayLevelInfo& level = *_levels->CurrentLevel;
    // The level's bots would otherwise stay in view beside the staged escape.
    for (const auto& bot : level.playersHolder->Enemies) bot->SetActive(false);
    _stage->Place(*level.exitRoom->startMovePoint, characters::UnitRole::Victim);
    _presentation->PlayStanding();
    _presentation->PlayElevatorAnimation(*level.exitRoom, kWalkDelay);
    Ref(level.GetComponentInChildren<TutorialKillScene>(true))->SetActive(true);
}

void TutorialVictoryState::ShowScreen() {
    _panels->SwitchPanels({ui::PanelName::TutorialVictory});
    const Ref panel = _panels->GetPanel(ui::PanelName::TutorialVictory);
    Ref(panel->GetComponentInChildren<ui::Button>(true))->SetClickHandler([this] { Continue(); });
}

void TutorialVictoryState::Continue() {
    // Comes first because both the completion test and the scene name below are asked of the new
    // part.
    _tutorial->NextPart();
    _panels->HidePanels({ui::PanelName::TutorialVictory});
    if (_tutorial->IsTutorialCompleted()) {
        Manager->ToLobby();
        return;
    }
    _loadingScreen->SetActive(true);
    // The steps are chained by callbacks: unload, then load, then start. StartTutorial waits for
    // the inner one, since the state it leads to needs its level's scene in place.
    _scenes->UnloadCurrentScene(
        [this] { _scenes->LoadScene(_tutorial->CurrentSceneName(), [this] { Manager->StartTutorial(); }); });
}

void TutorialVictoryState::Exit(GameState& /*to*/) {
    // Continue raises the loading screen only on its way to another level; on the way to the lobby
    // this has nothing to hide.
    _loadingScreen->SetActive(false);
    _presentation->SetActive(false);
}

}  // namespace keyhole::flow
