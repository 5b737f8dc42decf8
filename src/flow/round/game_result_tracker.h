#pragma once

#include "engine/engine.h"

namespace keyhole::characters {
class Player;
class Unit;
}  // namespace keyhole::characters

namespace keyhole::core {
struct GameplayEvents;
}

namespace keyhole::ui {
class CountdownTimer;
}

namespace keyhole::flow {

class PlayersHolder;

enum class LoseCause { Death, Time };

/// Counts the round's tasks or catches, and decides how it ends. The counts stay until the next Load.
class GameResultTracker : public engine::Component {
public:
    static constexpr int kSlots = 5;

    void Inject(engine::Injector& inject) override;
    void Initialize();

    /// A hunter passes the level with `passLevelItemsCount` catches.
    void Load(PlayersHolder& playersHolder, int passLevelItemsCount, int totalTasksCount);
    void Clear();
    void Win() const { Won.Raise(); }
    /// 0 when there are no tasks.
    float LevelTasksProgression() const;

    Event<> Won;
    Event<> Lost;
    flow::LoseCause LoseCause = flow::LoseCause::Death;
    std::array<bool, kSlots> TasksCompleted{};  ///< Tasks in order, or victims by their slots.
    int TasksCompletedCount = 0;
    int TotalTasksCount = 0;

private:
    void OnDisabled() override { Clear(); }
    void UpdateRepairItems();
    void CheckResult(characters::Unit& deadUnit, int aliveCount);
    void TimerElapsedEventHandler();
    void Lose(flow::LoseCause cause);
    void MarkSlot(std::ptrdiff_t slot);
    bool IsSeeking() const;

    characters::Player* _player = nullptr;
    ui::CountdownTimer* _timer = nullptr;
    core::GameplayEvents* _gameplayEvents = nullptr;
    Ref<PlayersHolder> _playersHolder;
    int _killPlayersToPassLevel = 3;
    Subscriptions _level;
};

}  // namespace keyhole::flow
