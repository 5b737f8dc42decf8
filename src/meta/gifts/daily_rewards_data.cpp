/*
 * Binds one day's reward to its settings keys, of which only "reward" is required.
 */
#include "meta/gifts/daily_rewards_data.h"

namespace keyhole::meta {

void DailyRewardInfo::Fields(engine::FieldVisitor& field) {
    field("title", title);
    field("icon", icon);
    field("rewardType", rewardType);
    field.Required("reward", reward);
}

}  // namespace keyhole::meta
