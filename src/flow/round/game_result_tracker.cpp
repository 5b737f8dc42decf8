/*
 * Turns repairs, deaths, the timer and the hidden room into progress marks and one of two events,
 * Won or Lost. Repairs and the room are subscribed once in Initialize, while the round's own
 * sources are held in _level and replaced by each Load. When the player is the hunter, deaths
 * count as catches.
 */
#include "flow/round/game_result_tracker.h"

#include "characters/bots/enemy.h"
#include "characters/player/player.h"
#include "core/events/gameplay_events.h"
#include "flow/round/players_holder.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::flow {

void GameResultTracker::Inject(engine::Injector& inject) {
    inject(_player, _gameplayEvents);
    inject.Named("GameplayTimer", _timer);
}

void GameResultTracker::Initialize() {
    _gameplayEvents->RepairFinished.Add(this, &GameResultTracker::UpdateRepairItems);
    _gameplayEvents->HiddenRoomEntered.Add(this, &GameResultTracker::Win);
}

void GameResultTracker::Load(PlayersHolder& playersHolder, int passLevelItemsCount, int totalTasksCount) {
    // Drops the last round's subscriptions first, or a second Load would count each death twice.
    Clear();
    _playersHolder = &playersHolder;
    _level += _player->Died.Subscribe([this](characters::Unit&) { Lose(LoseCause::Death); });
    _level += _timer->Finished.Subscribe([this] { TimerElapsedEventHandler(); });
    _level += playersHolder.Updated.Subscribe(std::bind_front(&GameResultTracker::CheckResult, this));

    _killPlayersToPassLevel = passLevelItemsCount;
    TasksCompleted = {};
    TasksCompletedCount = 0;
    TotalTasksCount = totalTasksCount;
}

void GameResultTracker::Clear() {
    _level.Clear();
}

float GameResultTracker::LevelTasksProgression() const {
    return TotalTasksCount > 0 ? static_cast<float>(TasksCompletedCount) / static_cast<float>(TotalTasksCount) : 0;
}

void GameResultTracker::UpdateRepairItems() {
    // The slot is the count before the increment: the first repair marks slot 0, and a sixth is
    // counted but marks nothing.
    MarkSlot(TasksCompletedCount++);
}

void GameResultTracker::CheckResult(characters::Unit& deadUnit, int aliveCount) {
    if (IsSeeking()) {
        ++TasksCompletedCount;
        // Equality raises LevelPassed once: with 3 to catch, the counter goes 2, 1, 0 and then
        // below zero.
        if (--_killPlayersToPassLevel == 0) _gameplayEvents->LevelPassed.Raise();
        const auto& bots = _playersHolder->Enemies;
        MarkSlot(std::ranges::find_if(bots, [&](const auto& bot) { return bot.Get() == &deadUnit; }) - bots.begin());
    }
    // The player stays among the living, so 1 means that no bot is left.
    if (aliveCount == 1 || deadUnit.role == characters::UnitRole::Hunter) Win();
}

void GameResultTracker::TimerElapsedEventHandler() {
    IsSeeking() && _killPlayersToPassLevel <= 0 ? Win() : Lose(LoseCause::Time);
}

void GameResultTracker::Lose(flow::LoseCause cause) {
    // Set before Lost is raised, so that its handlers can read it.
    LoseCause = cause;
    Lost.Raise();
}

void GameResultTracker::MarkSlot(std::ptrdiff_t slot) {
    if (slot < kSlots) TasksCompleted[slot] = true;
}

bool GameResultTracker::IsSeeking() const {
    return _player->role == characters::UnitRole::Hunter;
}

}  // namespace keyhole::flow
