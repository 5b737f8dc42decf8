/*
 * Binds what a round is played with. Nine objects come from content through Fields(), and four
 * plain services are named by type alone. The three bindings that carry an id are the two timers
 * and the player's camera; a request for one of them has to use the same string.
 */
#include "flow/composition/gameplay_installer.h"

#include "characters/player/player.h"
#include "characters/player/player_presentation.h"
#include "characters/units/players_configurator.h"
#include "core/input/game_inputs.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "flow/keys/keys_give_away.h"
#include "flow/keys/victory_keys_accrue.h"
#include "flow/results/game_result_player_setup.h"
#include "flow/round/player_names_holder.h"
#include "mechanics/portals/portal_camera.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::flow {

void GameplayInstaller::Fields(engine::FieldVisitor& field) {
    field.Required("player", player);
    field.Required("playerPresentation", playerPresentation);
    field.Required("playersConfigurator", playersConfigurator);
    field.Required("gameplayTimer", gameplayTimer);
    field.Required("startGameplayTimer", startGameplayTimer);
    field.Required("gameInputs", gameInputs);
    field.Required("camera", camera);
    field.Required("playerCamera", playerCamera);
    field.Required("portalCamera", portalCamera);
}

void GameplayInstaller::InstallBindings(engine::Container& container) {
    // This is the engine's camera that renders; playerCamera below is a virtual one, a different
    // type.
    container.FromInstance(camera.Get());
    container.Single<PlayerNamesHolder>();
    // Bound in this installer rather than a later one, because the keys must hear of a task before
    // the tracker in LevelInstaller counts it.
    container.Single<KeysGiveAway>();
    // Both timers are CountdownTimer, so only the id tells them apart. The ids are plain strings,
    // and the compiler will not notice a misspelt one.
    container.Instance(gameplayTimer.Get(), "GameplayTimer");
    container.Instance(startGameplayTimer.Get(), "StartGameplayTimer");
    container.Instance(playerCamera.Get(), "PlayerCamera");
    container.Instance(portalCamera.Get());
    container.FromInstance(player.Get());
    container.FromInstance(playerPresentation.Get());
    container.FromInstance(playersConfigurator.Get());
    container.FromInstance(gameInputs.Get());
    container.Single<GameResultPlayerSetup>();
    container.Single<VictoryKeysAccrue>();
}

}  // namespace keyhole::flow
