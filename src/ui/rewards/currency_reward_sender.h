#pragma once

#include "ui/rewards/currency_reward_points.h"
#include "ui/rewards/currency_sender_animation_config.h"

namespace keyhole::ui {

/// Splits a reward into icons that fly to a counter. Set the configuration and the points, create the items, and send.
class CurrencyRewardSender : public engine::Referable {
public:
    static constexpr int kConfiguredCount = -1;

    void SetConfig(const CurrencySenderAnimationConfig* config) { _animationConfig = config; }
    void SetAnimationPoints(const CurrencyRewardPoints& points);
    void SetAnimationPoints(engine::Transform* startPoint, engine::Transform* targetPoint,
                            engine::Transform* container);

    /// That many icons with equal shares, and one more with the remainder.
    void CreateItems(int rewardValue, int itemsCount = kConfiguredCount);

    /// Does nothing while a flight runs. `applyRewardAction` gets each icon's share as it lands, then `finishCallback`
    /// runs. When the flight is killed or the game closes, the shares still owed are applied at once, and
    /// `cutShortCallback` runs in place of `finishCallback`. Each may be none.
    void SendCurrency(std::function<void(int)> applyRewardAction, std::function<void()> finishCallback,
                      std::function<void()> cutShortCallback = {});
    bool IsSending() const { return _isAlreadySent; }

private:
    struct SendableItemInfo {
        Ref<engine::Transform> ObjectTransform;  ///< None when the icon could not be made.
        int RewardValue = 0;
        bool IsCompleted = false;
    };

    Ref<engine::Transform> CreateIcon() const;
    Tween AnimateIcon(engine::Transform& icon) const;
    int TurnsCount() const;
    void Land(std::size_t index);
    void EndFlight(const std::function<void()>& callback);

    const CurrencySenderAnimationConfig* _animationConfig = nullptr;
    Ref<engine::Transform> _rootTransform;
    Ref<engine::Transform> _startPoint;
    Ref<engine::Transform> _targetPoint;
    bool _isAlreadySent = false;
    std::vector<SendableItemInfo> _sendableItems;
    std::function<void(int)> _applyRewardAction;
};

}  // namespace keyhole::ui
