/*
 * Requests a rewarded ad and routes its outcome to the derived offer's reward or skip.
 */
#include "flow/rewards/ad_reward.h"

#include "meta/ads/advertising_service.h"

namespace keyhole::flow {

void AdReward::LoadCallbacks(std::function<void()> positive, std::function<void()> negative) {
    // An empty argument keeps the callback already set.
    if (positive) PositiveCallback = std::move(positive);
    if (negative) NegativeCallback = std::move(negative);
}

void AdReward::TryGetReward() {
    if (AdvertisingService->TryShowRewarded([this](bool isSucceed) { RewardResultHandler(isSucceed); }, Placement()))
        StartShowVideoAction();
}

}  // namespace keyhole::flow
