/*
 * Sets up a result screen and keeps its running coin totals. Configure starts them from the coins
 * picked up in the level, then hands the panel a callback that adds one task's or catch's worth at
 * a time. LevelCoinsReward works out the final sum in advance, without waiting for the reveal.
 */
#include "flow/results/result_panel_configurator.h"

#include "characters/player/player.h"
#include "characters/units/game_config.h"
#include "core/audio/audio_controller.h"
#include "flow/results/result_payout.h"
#include "flow/round/game_result_tracker.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/results/result_panels.h"

namespace keyhole::flow {

void ResultPanelConfigurator::Configure(ui::ResultPanel& panel, const ConfigureResultData& data) {
    CoinsForLevel = _playerDataStorage->GameplayData.moneyCount;
    CoinsForTasks = 0;
    // Kept for AddCoins, which the panel's animation calls later; it and both totals must be set
    // before the animation starts.
    _resultPanel = &panel;

    panel.UpdateTasksCompleted(_player->role, data);
    panel.LoadRewardsForLevel(CoinsForLevel);
    panel.ShowPanelAnimation(
        _gameResultTracker->TasksCompleted, [this] { AddCoins(); }, data);
    ConfigureConcretePanel(panel);
}

void ResultPanelConfigurator::ConfigureConcretePanel(ui::ResultPanel& panel) const {
    if (auto* victory = dynamic_cast<ui::VictoryPanel*>(&panel)) {
        victory->Unlock();
        // The full sum, although the reveal has only begun.
        victory->SetReward(LevelCoinsReward());
        victory->ActivateCoinsMultipliersView();
    }
}

int ResultPanelConfigurator::GetCoinsForTasksValue() const {
    const characters::GameRewardsData& rewards = _config->gameRewardsData;
    if (IsSeeking()) return rewards.killCoinsRewardCount;
    // Whole division drops the remainder: 100 coins over 3 tasks give 33 each, 99 in all. The
    // lower bound of 1 avoids dividing by zero in a round without tasks.
    return rewards.totalCoinsRewardForTasks / std::max(_gameResultTracker->TotalTasksCount, 1);
}

int ResultPanelConfigurator::LevelCoinsReward() const {
    // With 10 coins picked up and 3 tasks at 33, this is 109 from the start, while CoinsForLevel
    // climbs through 43 and 76.
    return _playerDataStorage->GameplayData.moneyCount + CoinsForAllCompletedTasks();
}

void ResultPanelConfigurator::AccrueTasksCoins() const {
    _consumablesEventsChannel->Picked.Raise(ResultScreenReward(mechanics::ConsumableType::Coins, CoinsForTasks, false));
}

int ResultPanelConfigurator::CoinsForAllCompletedTasks() const {
    return GetCoinsForTasksValue() * _gameResultTracker->TasksCompletedCount;
}

void ResultPanelConfigurator::AddCoins() {
    const int coins = GetCoinsForTasksValue();
    core::AudioController::Instance->PlayOneShot(IsSeeking() ? core::AudioType::CountKills
                                                             : core::AudioType::CountTasks);
    CoinsForLevel += coins;
    CoinsForTasks += coins;
    _resultPanel->UpdateCoinsRewardForLevel(CoinsForLevel);
}

bool ResultPanelConfigurator::IsSeeking() const {
    return _player->role == characters::UnitRole::Hunter;
}

}  // namespace keyhole::flow
