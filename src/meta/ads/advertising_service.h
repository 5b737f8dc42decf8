#pragma once

#include <functional>
#include <string>

namespace keyhole::meta {

/// Every ad of the game goes through this.
class IAdvertisingService {
public:
    using RewardCallback = std::function<void(bool rewarded)>;
    using CloseCallback = std::function<void()>;

    virtual ~IAdvertisingService() = default;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    /// After true the callback runs exactly once, on a later frame; after false it never does.
    virtual bool TryShowRewarded(RewardCallback callback, std::string_view placement) = 0;
    /// `level` counts the finished levels. After true the callback runs once, when the ad closes or fails to display.
    virtual bool TryShowInterstitial(std::string_view placement, int level, CloseCallback closeCallback) = 0;
    /// While ads are off, rewards are granted without one.
    virtual void ToggleAllAdsEnabled(bool isActive) = 0;
    /// For a jump out of any game state: closes the running ad, and answers its caller at once, without a reward.
    virtual void CancelRunningAd() = 0;
};

}  // namespace keyhole::meta
