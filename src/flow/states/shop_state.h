#pragma once

#include "flow/states/game_state.h"

namespace keyhole::flow {

/// The shop's own scene does all the work, and goes back to the lobby.
class ShopState : public GameState {
public:
    GameStateName Name() const override { return GameStateName::Shop; }
    void Enter(GameState* /*from*/) override {}
    void Exit(GameState& /*to*/) override {}
};

}  // namespace keyhole::flow
