#pragma once

#include "flow/states/game_state.h"

namespace keyhole::characters {
class Player;
class PostProcessingController;
}  // namespace keyhole::characters

namespace keyhole::mechanics {
class PortalsTransition;
class PowerUpsHolder;
class PowerUpsTutorial;
}  // namespace keyhole::mechanics

namespace keyhole::meta {
class AnalyticsService;
}

namespace keyhole::ui {
class CountdownTimer;
class GamePanel;
class PanelsHolder;
}  // namespace keyhole::ui

namespace keyhole::flow {

class CamerasSwitcher;
class GameResultTracker;
class KeysGiveAway;
class LevelsManager;

/// Play against the round's timer, until the result tracker has decided.
class TimedPlayState : public GameState {
public:
    void Inject(engine::Injector& inject) override;
    /// Stops the timer, the player and the bots.
    void Exit(GameState& to) override;
    /// Reports the level's start; the extra seconds after a time-out do not do so by themselves.
    void TrackStartEvent() const;

protected:
    /// Shows the round's screen, and starts its timer and the watch for its outcome.
    ui::GamePanel& BeginPlay(int seconds, GameStateName whenTimeIsUp);
    bool IsSeeking() const;

    ui::PanelsHolder* _panels = nullptr;
    GameResultTracker* _tracker = nullptr;
    meta::AnalyticsService* _analytics = nullptr;
    characters::Player* _player = nullptr;
    ui::CountdownTimer* _timer = nullptr;

private:
    mechanics::PortalsTransition* _portals = nullptr;
    Subscriptions _outcome;
};

class GameplayState : public TimedPlayState {
public:
    GameStateName Name() const override { return GameStateName::Gameplay; }
    void Inject(engine::Injector& inject) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;
    void Tick() override;

    /// Ends the power-up lesson, as a won or a lost round does.
    void DeactivatePowerUpsTutorial(const GameState& to) const;

private:
    LevelsManager* _levels = nullptr;
    KeysGiveAway* _keysGiveAway = nullptr;
    mechanics::PowerUpsTutorial* _powerUpsTutorial = nullptr;
};

/// The extra seconds that an ad buys after the time was up.
class ContinueGameplayState : public TimedPlayState {
public:
    GameStateName Name() const override { return GameStateName::ContinueGameplay; }
    void Inject(engine::Injector& inject) override;
    void Enter(GameState* from) override;

private:
    void OnDisabled() override;

    characters::PostProcessingController* _postProcessing = nullptr;
    mechanics::PowerUpsHolder* _powerUps = nullptr;
    CamerasSwitcher* _cameras = nullptr;
};

}  // namespace keyhole::flow
