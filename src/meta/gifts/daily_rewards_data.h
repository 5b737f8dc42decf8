#pragma once

#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::meta {

inline constexpr int kDaysInWeek = 7;

enum class DailyRewardType { Coins, Keys, Skin };
enum class DailyRewardState { Available, NotAvailable, Claimed, TodayClaimed };

struct DailyRewardInfo {
    void Fields(engine::FieldVisitor& field);

    std::string title;  ///< When it is set, the view shows it in place of the amount.
    engine::Sprite icon;
    DailyRewardType rewardType = DailyRewardType::Coins;
    std::string reward;  ///< The amount, or the skin's name.
};

struct DailyRewardsWeekInfo {
    void Fields(engine::FieldVisitor& field) { field.Required("days", days); }

    std::array<DailyRewardInfo, kDaysInWeek> days;
};

/// settings/daily_rewards. The last week repeats.
struct DailyRewardsData {
    void Fields(engine::FieldVisitor& field) {
        field("weeks", weeks);
        field.Check(!weeks.empty(), "needs at least one week");
    }

    std::vector<DailyRewardsWeekInfo> weeks;
};

struct DailyRewardLoadModel {
    std::function<void()> TakeReward;  ///< Only for an available day.
    DailyRewardState State = DailyRewardState::NotAvailable;
    const DailyRewardInfo* Info = nullptr;
    int Day = 1;
};

}  // namespace keyhole::meta
