#pragma once

#include "flow/states/game_state.h"
#include "mechanics/power_ups/power_up_type.h"

namespace keyhole::characters {
class Player;
}

namespace keyhole::mechanics {
class PowerUpsDataStorage;
class PowerUpsHolder;
class PowerUpsReward;
class PowerUpsTutorial;
}  // namespace keyhole::mechanics

namespace keyhole::meta {
class IAdvertisingService;
}

namespace keyhole::ui {
class GameplaySelectPowerUpsView;
class PanelsHolder;
class StartGamePowerUpPanel;
}  // namespace keyhole::ui

namespace keyhole::flow {

/// Offers one more power-up for an ad before the countdown.
class StartGamePowerUpsSelectionState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::StartGamePowerUpsSelection; }
    void Inject(engine::Injector& inject) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

    /// Skips the next offer, once.
    void CanSkip() { _canSkip = true; }
    /// Grants the power-up whose ad ran, as a finished ad does, and moves on to the countdown.
    void GetReward() { AdsWatchedHandler(true); }

private:
    void WatchAdForReward(mechanics::PowerUpType type);
    void AdsWatchedHandler(bool isSucceed);
    void StartGame();
    void StartCountdown();
    ui::GameplaySelectPowerUpsView& Buttons() const;

    mechanics::PowerUpsReward* _reward = nullptr;
    ui::StartGamePowerUpPanel* _offer = nullptr;
    characters::Player* _player = nullptr;
    mechanics::PowerUpsHolder* _powerUps = nullptr;
    mechanics::PowerUpsDataStorage* _storage = nullptr;
    ui::PanelsHolder* _panels = nullptr;
    mechanics::PowerUpsTutorial* _tutorial = nullptr;
    meta::IAdvertisingService* _ads = nullptr;
    mechanics::PowerUpType _selectedReward{};  ///< The one whose ad is running.
    bool _canSkip = false;
};

}  // namespace keyhole::flow
