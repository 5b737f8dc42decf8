#pragma once

#include "flow/states/results/result_state.h"

namespace keyhole::ui {
class LossPanel;
}

namespace keyhole::flow {

class CamerasSwitcher;
class GameOverGetKeyReward;
class TimeIsUpContinueGameplayReward;

/// What the two ways of losing share.
class LossState : public ResultState {
public:
    void Inject(engine::Injector& inject) override;

protected:
    ui::ResultPanel& Screen() const override;
    /// Wires the screen's buttons; `rewarded` follows an ad that paid.
    void UsePanel(ui::LossPanel* panel, std::function<void()> rewarded);
    void ShowScreen();
    void ClearLoss();

    CamerasSwitcher* _cameras = nullptr;

private:
    void GetTasksRewardAndBackToLobbyDelayed();

    Ref<ui::LossPanel> _panel;
};

/// The player was caught, or the extra time ran out.
class GameOverState : public LossState {
public:
    GameStateName Name() const override { return GameStateName::GameOver; }
    void Inject(engine::Injector& inject) override;
    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

private:
    ResultScreenOffer& Offer() const override;
    void ConfigureAndShowPlayerPresentation() const;
    void KnockOver() const;

    GameOverGetKeyReward* _keyReward = nullptr;
};

/// The timer ran out. The round is only lost once the player declines more time.
class TimeIsUpGameOverState : public LossState {
public:
    GameStateName Name() const override { return GameStateName::TimeIsUpGameOver; }
    void Inject(engine::Injector& inject) override;
    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

private:
    ResultScreenOffer& Offer() const override;
    void ConfigureAndShowPlayerPresentation() const;

    TimeIsUpContinueGameplayReward* _continueReward = nullptr;
};

}  // namespace keyhole::flow
