#pragma once

#include "characters/units/unit_role.h"
#include "flow/results/configure_result_data.h"
#include "ui/buttons/ads_button.h"
#include "ui/panels/panel.h"
#include "ui/results/game_result_reward_view.h"

namespace keyhole::ui {

class CoinsMultipliersView;
class CurrencyRewardPoints;

/// What the three result screens share.
class ResultPanel : public Panel {
public:
    using Action = std::function<void()>;

    void Fields(engine::FieldVisitor& field) override;
    void Initialize() override;
    /// Without the footer and the menu button, which the reveal brings.
    void Show() override;

    void LoadRewardsForLevel(int coinsCount);
    void UpdateCoinsRewardForLevel(int count);
    /// Shows that side's tasks, none ticked yet, and its key.
    void UpdateTasksCompleted(characters::UnitRole role, const flow::ConfigureResultData& data);
    /// The reveal: ticks the finished tasks, calling `addCoins` for each; pops a key just won; shows the footer;
    /// unlocks the panel; and shows the menu button. It may start before the panel is shown.
    void ShowPanelAnimation(std::span<const bool> completedTasks, Action addCoins,
                            const flow::ConfigureResultData& data);

    Ref<GameResultRewardView> resultRewardView;
    Ref<engine::Object> footer;
    Ref<Button> menuButton;
    Ref<CurrencyRewardPoints> noThanksCoinsAnimationPoints;

private:
    Ref<TasksResultsView> _currentTasksView;
    Tween _reveal;
};

/// The screen of a lost round, with one offer for an ad.
class LossPanel : public ResultPanel {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Initialize() override;

    void SetMenuButtonCallback(Action callback) { menuButton->SetClickHandler(std::move(callback)); }
    void SetRewardButtonCallback(Action callback) { rewardButton->SetClickHandler(std::move(callback)); }
    void DeactivateRewardButton() { rewardButton->Deactivate(); }

    Ref<AdsButton> rewardButton;
};

class GameOverPanel : public LossPanel {};
class TimeIsUpPanel : public LossPanel {};

class VictoryPanel : public ResultPanel {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Initialize() override;

    void SetButtonsHandlers(Action getMultiplierReward, Action backToMenu);
    /// What the multiplier multiplies.
    void SetReward(int reward);
    void ActivateCoinsMultipliersView();
    int GetMultiplier() const;
    void StopMultiplier();

    Ref<AdsButton> multiplierRewardButton;
    Ref<CoinsMultipliersView> coinsMultipliersView;
    Ref<CurrencyRewardPoints> multiplyCoinsAnimationPoints;
};

}  // namespace keyhole::ui
