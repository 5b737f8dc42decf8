#pragma once

#include "engine/widgets/widgets.h"
#include "meta/gifts/daily_rewards_data.h"

namespace keyhole::ui {
class Button;
}

namespace keyhole::meta {

/// One day's card.
class DailyRewardItemView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(const DailyRewardLoadModel& model);
    void SwitchState(DailyRewardState state);

    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> rewardValue;
    Ref<Label> day;
    Ref<ui::Button> claimButton;
    Ref<engine::Object> available;
    Ref<engine::Object> notAvailable;
    Ref<engine::Object> claimed;  ///< Has an animator with the state "Claim".
    Ref<engine::Object> previousDayClaimed;
    Ref<CanvasGroup> canvasGroup;  ///< Dims the days that are past.

private:
    void ShowClaim();
};

/// The window with the week's cards.
class DailyRewardsView : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void LoadItems(const std::array<DailyRewardLoadModel, kDaysInWeek>& models);
    DailyRewardItemView& GetItem(int index) const { return *items.at(index); }
    void SetClickActions(std::function<void()> closeCallback);

    Ref<engine::EventTrigger> backgroundEventTrigger;
    std::array<Ref<DailyRewardItemView>, kDaysInWeek> items;
};

}  // namespace keyhole::meta
