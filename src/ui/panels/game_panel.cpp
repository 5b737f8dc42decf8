/*
 * Runs the screen of a round: it sets up the views, switches the timer and the tasks, and plays
 * short announcements. Initialize subscribes to two gameplay events, and each leads to the same
 * text for one role of the player. Between rounds, Show and Hide withdraw texts that may have been
 * left up.
 */
#include "ui/panels/game_panel.h"

#include "characters/player/player.h"
#include "core/events/gameplay_events.h"
#include "core/pool/pool_animation.h"
#include "ui/arrows/arrows_view.h"
#include "ui/round/counter_view.h"
#include "ui/round/gameplay_select_power_ups_view.h"
#include "ui/round/power_up_view.h"
#include "ui/round/repair_fill_view.h"
#include "ui/round/tasks_view.h"
#include "ui/timers/countdown_timer.h"

namespace keyhole::ui {

namespace {

using characters::UnitRole;

// Accepts null, because powerLevelUpText may be unset.
void Withdraw(core::PoolAnimation* text) {
    if (text) text->SetActive(false);
}

void Announce(core::PoolAnimation& text) {
    // Hiding it first lets Show begin from a hidden text, also when the last announcement is still
    // up.
    Withdraw(&text);
    text.Show();
}

}  // namespace

void GamePanel::Fields(engine::FieldVisitor& field) {
    Panel::Fields(field);
    field("powerUpView", powerUpView);
    field("tasksView", tasksView);
    field("counterView", counterView);
    field("gameplaySelectPowerUpsView", gameplaySelectPowerUpsView);
    field("countdownTimerView", countdownTimerView);
    field("repairView", repairView);
    field("arrowsView", arrowsView);
    field("levelPassedText", levelPassedText);
    field("hunterStartText", hunterStartText);
    field("powerLevelUpText", powerLevelUpText);
}

void GamePanel::Initialize() {
    tasksView->Initialize();
    powerUpView->Initialize();
    // Builds a handler that ignores whatever arguments its event carries. The role is compared
    // when the event is raised, so a change of role after Initialize counts: a hunter sees the
    // text for a passed level but not for a dropped key.
    const auto announceTo = [this](UnitRole role) {
        return [this, role](auto&&...) {
            if (_player->role == role) ShowLevelPassedText();
        };
    };
    _events->KeyDropped.Add(this, announceTo(UnitRole::Victim));
    _events->LevelPassed.Add(this, announceTo(UnitRole::Hunter));
    InitializeCounters();
}

void GamePanel::Show() {
    Panel::Show();
    // Undoes an earlier HideTimer. HideTasks, by contrast, stays in force, as Show leaves the
    // tasks alone.
    ShowTimer();
    Withdraw(levelPassedText);
}

void GamePanel::Hide() {
    Withdraw(powerLevelUpText);
    // Cut short, it would otherwise stay up through the next round.
    Withdraw(hunterStartText);
    repairView->Hide();
    Panel::Hide();
}

void GamePanel::ShowTimer() {
    countdownTimerView->SetActive(true);
}

void GamePanel::HideTimer() {
    countdownTimerView->SetActive(false);
}

void GamePanel::ShowTasks() {
    tasksView->SetActive(true);
}

void GamePanel::HideTasks() {
    tasksView->SetActive(false);
}

void GamePanel::ResetVictimsCounter() {
    counterView->Reset();
}

void GamePanel::ShowHunterStartText() {
    Announce(*hunterStartText);
}

void GamePanel::ShowLevelPassedText() {
    Announce(*levelPassedText);
}

void GamePanel::EnableLevelPassedText() {
    // Switches the first child rather than the text itself, which keeps this setting apart from
    // the hiding in Withdraw. The child has to exist and stay first.
    levelPassedText->GetTransform().Child(0).SetActive(true);
}

void GamePanel::DisableLevelPassedText() {
    levelPassedText->GetTransform().Child(0).SetActive(false);
}

}  // namespace keyhole::ui
