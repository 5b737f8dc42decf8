/*
 * Declares the panel of a round, which switches its views as a whole while callers reach the
 * single ones through its public members. The views are only forward declared, so code that uses
 * one has to include that view's own header.
 */
#pragma once

#include "ui/panels/panel.h"

namespace keyhole::core {
class PoolAnimation;
struct GameplayEvents;
}  // namespace keyhole::core
namespace keyhole::characters {
class Player;
}

namespace keyhole::ui {

class ArrowsView;
class CountdownTimerView;
class CounterView;
class GameplaySelectPowerUpsView;
class PowerUpView;
class RepairFillView;
class TasksView;

/// The screen of a round. Its announcements hide themselves; they stay on the panel, so none moves to the pool.
class GamePanel : public Panel {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override { inject(_events, _player); }

    void Initialize() override;
    void Show() override;
    void Hide() override;

    void ShowTimer();
    void HideTimer();
    void ShowTasks();
    void HideTasks();
    void ResetVictimsCounter();
    void ShowHunterStartText();
    void ShowLevelPassedText();
    // Governs the content of the announcement, not its timing: ShowLevelPassedText does not check
    // it.
    void EnableLevelPassedText();
    void DisableLevelPassedText();

    Ref<PowerUpView> powerUpView;
    Ref<TasksView> tasksView;
    Ref<CounterView> counterView;
    Ref<GameplaySelectPowerUpsView> gameplaySelectPowerUpsView;
    Ref<CountdownTimerView> countdownTimerView;
    Ref<RepairFillView> repairView;
    Ref<ArrowsView> arrowsView;
    Ref<core::PoolAnimation> levelPassedText;
    Ref<core::PoolAnimation> hunterStartText;
    Ref<core::PoolAnimation> powerLevelUpText;  ///< Optional.

private:
    // Both are used without a null check, in Initialize or in the handlers it adds, so injection
    // has to come first.
    core::GameplayEvents* _events = nullptr;
    characters::Player* _player = nullptr;
};

}  // namespace keyhole::ui
