#pragma once

#include "flow/states/game_state.h"

namespace keyhole::characters {
class Player;
}

namespace keyhole::mechanics {
class PortalsTransition;
}

namespace keyhole::ui {
class CountdownTimer;
class PanelsHolder;
}  // namespace keyhole::ui

namespace keyhole::flow {

class KeysGiveAway;

/// Counts down to the round.
class CountdownState : public GameState {
public:
    void Inject(engine::Injector& inject) override;
    void Exit(GameState& to) final;

protected:
    void StartCountdown();
    /// Switches the round's rules on. A jump to any other state leaves them off.
    virtual void Release() = 0;

    ui::PanelsHolder* _panels = nullptr;
    characters::Player* _player = nullptr;
    KeysGiveAway* _keysGiveAway = nullptr;

private:
    ui::CountdownTimer* _timer = nullptr;
    mechanics::PortalsTransition* _portals = nullptr;
    Subscription _finished;
};

/// The player and the other victims run; the hunter waits.
class StartHideGameplayState : public CountdownState {
public:
    GameStateName Name() const override { return GameStateName::StartHideGameplay; }
    void Enter(GameState* from) override;

private:
    void Release() override;
};

/// The victims scatter; the player may only look around.
class StartSeekGameplayState : public CountdownState {
public:
    GameStateName Name() const override { return GameStateName::StartSeekGameplay; }
    void Enter(GameState* from) override;

private:
    void Release() override;
};

}  // namespace keyhole::flow
