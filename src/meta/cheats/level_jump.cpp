#include "meta/cheats/level_jump.h"

#include "flow/states/game_states_manager.h"
#include "meta/ads/advertising_service.h"

namespace keyhole::meta {

void LevelJump::ToLobby() const {
    _advertisingService->CancelRunningAd();
    tween::KillAll();
    _gameStatesManager->ToLobby();
    // Leaving a result screen may have asked for an interstitial.
    _advertisingService->CancelRunningAd();
}

}  // namespace keyhole::meta
