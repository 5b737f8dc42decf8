#pragma once

#include "engine/engine.h"

namespace keyhole::mechanics {
struct ConsumablesEventsChannel;
}
namespace keyhole::ui {
class CurrencyRewardSender;
class MenuPanel;
class PanelsHolder;
struct CurrencySenderAnimationConfig;
}  // namespace keyhole::ui

namespace keyhole::meta {

class NotificationsPanel;

struct UpdateGameRewardSaveData {
    void Fields(engine::FieldVisitor& field) {
        field("rewardRequested", rewardRequested);
        field("hasReward", hasReward);
    }

    bool rewardRequested = false;
    bool hasReward = false;
};

/// Announces a new version of the game in the notifications panel, and pays coins once it is installed.
class InGameNotificationsCenter {
public:
    static constexpr int RewardValue = 100;

    void Inject(engine::Injector& inject);

    void UpdateNotifications(bool hasNewVersion);
    bool HasReward() const;
    /// Does nothing unless a reward is due.
    void GetReward();
    /// Notes that a reward is due after the update, and opens the store page.
    void RequestReward();
    void OpenApplicationUrl();

    /// The lobby's button that opens the panel.
    void ShowNewMessageIndicator();
    void HideNewMessageIndicator();
    /// Lists the message, with that text as its details.
    void SetupUpdateGameNotification(std::string_view text);

    static void SaveRewardRequested();
    static void SaveHasReward();
    /// The reward is requested, and not due yet.
    static void ClearRewardData();
    /// It is neither requested nor due.
    static void ClearHasReward();

private:
    void ShowMessage(std::string_view description, bool canClaim);
    NotificationsPanel& Panel() const;
    ui::MenuPanel& Lobby() const;

    ui::PanelsHolder* _panelsHolder = nullptr;
    mechanics::ConsumablesEventsChannel* _consumablesEventsChannel = nullptr;
    ui::CurrencyRewardSender* _currencyRewardSender = nullptr;
    const ui::CurrencySenderAnimationConfig* _currencyRewardSenderConfig = nullptr;
};

}  // namespace keyhole::meta
