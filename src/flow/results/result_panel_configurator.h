#pragma once

#include "engine/engine.h"
#include "flow/results/configure_result_data.h"

namespace keyhole::characters {
class Player;
struct GameConfigSO;
}  // namespace keyhole::characters

namespace keyhole::mechanics {
struct ConsumablesEventsChannel;
}

namespace keyhole::ui {
class ResultPanel;
}

namespace keyhole::flow {

class GameResultTracker;
class PlayerDataStorage;

/// Fills a result screen, and counts the round's task coins as the screen reveals them.
class ResultPanelConfigurator {
public:
    void Inject(engine::Injector& inject) {
        inject(_config, _gameResultTracker, _player, _playerDataStorage, _consumablesEventsChannel);
    }

    void Configure(ui::ResultPanel& panel, const ConfigureResultData& data);
    /// For one catch or one task, in whole coins.
    int GetCoinsForTasksValue() const;
    /// What CoinsForLevel comes to when the reveal is over.
    int LevelCoinsReward() const;
    /// Pays CoinsForTasks at once, without a flight.
    void AccrueTasksCoins() const;

    int CoinsForLevel = 0;  ///< Those picked up and CoinsForTasks: the screen's "+ N", which its way out pays.
    int CoinsForTasks = 0;  ///< Revealed so far.

private:
    void ConfigureConcretePanel(ui::ResultPanel& panel) const;
    int CoinsForAllCompletedTasks() const;
    void AddCoins();
    bool IsSeeking() const;

    const characters::GameConfigSO* _config = nullptr;
    GameResultTracker* _gameResultTracker = nullptr;
    characters::Player* _player = nullptr;
    PlayerDataStorage* _playerDataStorage = nullptr;
    mechanics::ConsumablesEventsChannel* _consumablesEventsChannel = nullptr;
    Ref<ui::ResultPanel> _resultPanel;
};

}  // namespace keyhole::flow
