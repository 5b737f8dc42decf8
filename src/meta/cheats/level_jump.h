#pragma once

#include "engine/engine.h"

namespace keyhole::flow {
class GameStatesManager;
}

namespace keyhole::meta {

class IAdvertisingService;

/// How the developer's screens get out of any game state.
class LevelJump {
public:
    void Inject(engine::Injector& inject) { inject(_gameStatesManager, _advertisingService); }

    /// Ends the running ad, flights and delayed calls too, so that none of them acts on the lobby.
    void ToLobby() const;
    flow::GameStatesManager& States() const { return *_gameStatesManager; }

private:
    flow::GameStatesManager* _gameStatesManager = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
};

}  // namespace keyhole::meta
