#pragma once

#include "flow/states/results/result_state.h"

namespace keyhole::ui {
class VictoryPanel;
}

namespace keyhole::flow {

class ChaptersNavigation;
class LevelsProgressionStorage;
class VictoryKeysAccrue;
class VictoryMultiplierReward;

/// The round is won: the level is saved as completed, its keys are credited, and the next skin comes a step nearer.
class VictoryState : public ResultState {
public:
    GameStateName Name() const override { return GameStateName::Victory; }
    void Inject(engine::Injector& inject) override;
    void Initialize(GameStatesManager& manager) override;
    void Enter(GameState* from) override;
    void Exit(GameState& to) override;

private:
    ui::ResultPanel& Screen() const override;
    ResultScreenOffer& Offer() const override;
    void ConfigureAndShowPlayerPresentation() const;
    void PickKey();
    void CountVictory();
    void ActivateResultScreenDelayed();

    VictoryMultiplierReward* _multiplierReward = nullptr;
    VictoryKeysAccrue* _keysAccrue = nullptr;
    LevelsProgressionStorage* _victories = nullptr;
    ChaptersNavigation* _navigation = nullptr;
    Ref<ui::VictoryPanel> _panel;
    ConfigureResultData _resultData;
    bool _currentLevelWasCompletedPreviously = false;
};

}  // namespace keyhole::flow
