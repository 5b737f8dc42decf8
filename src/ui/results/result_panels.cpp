/*
 * Runs the result screens, from the first locked tasks to the final menu button.
 * UpdateTasksCompleted picks the side and remembers its task view, and ShowPanelAnimation then
 * builds one sequence whose callbacks tick items in that view, so the first must be called before
 * the second. The victory screen adds a swinging multiplier, whose reward, start, result and stop
 * it passes on to CoinsMultipliersView.
 */
#include "ui/results/result_panels.h"

#include "ui/results/coins_multipliers_view.h"
#include "ui/results/lock_unlock_item_view.h"
#include "ui/rewards/currency_reward_points.h"

namespace keyhole::ui {

namespace {

constexpr float kTickDelay = 0.15f;
constexpr float kStepDelay = 0.1f;
constexpr float kMenuDelay = 1;

std::string CoinsText(int count) {
    return fmt::format("<size=54><color=#eee4c7>+</color></size> {}", count);
}

}  // namespace

void ResultPanel::Fields(engine::FieldVisitor& field) {
    Panel::Fields(field);
    field.Required("resultRewardView", resultRewardView);
    field.Required("footer", footer);
    field.Required("menuButton", menuButton);
    field("noThanksCoinsAnimationPoints", noThanksCoinsAnimationPoints);
}

void ResultPanel::Initialize() {
    resultRewardView->Initialize();
    InitializeCounters();
}

void ResultPanel::Show() {
    Panel::Show();
    // Hides what the reveal brings out, so Show has to run before the reveal reaches its footer
    // step.
    menuButton->SetActive(false);
    footer->SetActive(false);
}

void ResultPanel::LoadRewardsForLevel(int coinsCount) {
    resultRewardView->Load(CoinsText(coinsCount));
}

void ResultPanel::UpdateCoinsRewardForLevel(int count) {
    resultRewardView->UpdateCoinsCount(CoinsText(count));
}

void ResultPanel::UpdateTasksCompleted(characters::UnitRole role, const flow::ConfigureResultData& data) {
    GameResultRewardView& view = *resultRewardView;
    const bool hunted = role == characters::UnitRole::Hunter;
    hunted ? view.SwitchToHunterComponents(data) : view.SwitchToVictimComponents(data);
    _currentTasksView = (hunted ? view.hunterComponents : view.victimComponents).tasksResults;
    // Clears ticks left from an earlier result; the reveal only ever unlocks items.
    _currentTasksView->LockAll();
}

void ResultPanel::ShowPanelAnimation(std::span<const bool> completedTasks, Action addCoins,
                                     const flow::ConfigureResultData& data) {
    // Stops an earlier reveal, whose remaining callbacks would otherwise tick items and add coins
    // alongside the new ones.
    _reveal.Kill();
    _reveal = tween::Sequence(this);
    // The span is read only while the sequence is built, so it need not outlive this call. With
    // tasks done, not done, done, the ticks fall at 0.15 and 0.3 seconds, as a skipped task takes
    // no time.
    for (int i = 0; i < std::ssize(completedTasks); ++i) {
        if (!completedTasks[i]) continue;
        // Each callback holds its own copy of addCoins, which must be callable once a task is
        // complete.
        _reveal.AppendInterval(kTickDelay).AppendCallback([this, i, addCoins] {
            _currentTasksView->UnlockItem(i);
            addCoins();
        });
    }
    // Only a key won in this round pops; one received earlier was already shown unlocked by the
    // switch of sides.
    if (data.RoleKeyInfo == flow::LevelKeyInfo::Picked) {
        _reveal.AppendInterval(kStepDelay).Append(resultRewardView->UnlockLevelPassedKeyByAnimation());
    }
    _reveal.AppendInterval(kStepDelay).AppendCallback([this] { footer->SetActive(true); });
    _reveal.AppendInterval(kStepDelay).AppendCallback([this] { Unlock(); });
    // After ticks that end at 0.3 and with no key to pop, the footer comes at 0.4, the unlock at
    // 0.5 and this button at 1.5.
    _reveal.AppendInterval(kMenuDelay).AppendCallback([this] { menuButton->SetActive(true); });
}

void LossPanel::Fields(engine::FieldVisitor& field) {
    ResultPanel::Fields(field);
    field.Required("rewardButton", rewardButton);
}

void LossPanel::Initialize() {
    ResultPanel::Initialize();
    rewardButton->Initialize();
}

void VictoryPanel::Fields(engine::FieldVisitor& field) {
    ResultPanel::Fields(field);
    field.Required("multiplierRewardButton", multiplierRewardButton);
    field.Required("coinsMultipliersView", coinsMultipliersView);
    field("multiplyCoinsAnimationPoints", multiplyCoinsAnimationPoints);
}

void VictoryPanel::Initialize() {
    ResultPanel::Initialize();
    multiplierRewardButton->Initialize();
    coinsMultipliersView->Initialize();
}

void VictoryPanel::SetButtonsHandlers(Action getMultiplierReward, Action backToMenu) {
    multiplierRewardButton->SetClickHandler(std::move(getMultiplierReward));
    menuButton->SetClickHandler(std::move(backToMenu));
}

void VictoryPanel::SetReward(int reward) {
    coinsMultipliersView->UpdateReward(reward);
}

void VictoryPanel::ActivateCoinsMultipliersView() {
    coinsMultipliersView->Activate();
}

int VictoryPanel::GetMultiplier() const {
    return coinsMultipliersView->GetMultiplier();
}

void VictoryPanel::StopMultiplier() {
    // The arrow rests where it stopped, so GetMultiplier goes on returning the value that the
    // player hit.
    coinsMultipliersView->Pause();
    multiplierRewardButton->Deactivate();
}

}  // namespace keyhole::ui
