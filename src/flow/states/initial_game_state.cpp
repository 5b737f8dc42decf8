/*
 * Picks the first place to go from behind the loading screen: the lobby once the tutorial is
 * completed, otherwise the tutorial's current scene, with the lobby as the way out if that scene
 * does not load.
 */
#include "flow/states/initial_game_state.h"

#include "flow/boot/loading_screen.h"
#include "flow/levels/scenes_loader.h"
#include "flow/states/game_states_manager.h"
#include "flow/tutorial/tutorial_controller.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::flow {

void InitialGameState::Inject(engine::Injector& inject) {
    inject(_panels, _loadingScreen, _tutorial, _scenesLoader);
}

void InitialGameState::Initialize(GameStatesManager& manager) {
    GameState::Initialize(manager);
    Time::SetTargetFrameRate(60);
}

void InitialGameState::Enter(GameState* /*from*/) {
    _panels->HideAll();
    _loadingScreen->SetActive(true);
    if (_tutorial->IsTutorialCompleted()) return Manager->ToLobby();
    // Both callbacks leave this state, and its Exit then takes the loading screen down.
    _scenesLoader->LoadScene(
        _tutorial->CurrentSceneName(), [this] { Manager->StartTutorial(); }, [this] { Manager->ToLobby(); });
}

void InitialGameState::Exit(GameState& /*to*/) {
    _loadingScreen->SetActive(false);
}

}  // namespace keyhole::flow
