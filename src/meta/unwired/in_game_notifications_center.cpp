/*
 * Drives the notifications panel and the lobby's message indicator for game updates and the coin
 * reward tied to them. UpdateNotifications is the entry: it picks the update message, the reward
 * message or the empty state from the version flag and a saved record. The record carries the
 * request from one run to the next, and a request found when no newer version exists becomes a
 * reward. Claiming pays the coins and resets the record.
 */
#include "meta/unwired/in_game_notifications_center.h"

#include "core/saving/data_saver.h"
#include "engine/platform/web.h"
#include "mechanics/pickups/consumables_events_channel.h"
#include "meta/notifications/notifications_panel.h"
#include "meta/unwired/service_addresses.h"
#include "ui/lobby/menu_panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/rewards/currency_reward_sender.h"

namespace keyhole::meta {

namespace {

constexpr std::string_view kUpdateMessage =
    "Download new update and get the reward! <br><br>There is a lot of new content out there!";
constexpr std::string_view kRewardMessage = "Thank you for updating! Here is your prize!";

UpdateGameRewardSaveData LoadRecord() {
    return core::DataSaver::Get<UpdateGameRewardSaveData>().value_or(UpdateGameRewardSaveData());
}

void SaveRecord(UpdateGameRewardSaveData record) {
    core::DataSaver::Save(record);
}

}  // namespace

void InGameNotificationsCenter::Inject(engine::Injector& inject) {
    inject(_panelsHolder, _consumablesEventsChannel, _currencyRewardSender);
    inject.Named(ui::CurrencySenderAnimationConfig::kCoinsId, _currencyRewardSenderConfig);
}

// A newer version takes precedence, so a reward not yet claimed is dropped from the record while
// the update is on offer.
void InGameNotificationsCenter::UpdateNotifications(bool hasNewVersion) {
    if (hasNewVersion) {
        ClearRewardData();
        return ShowMessage(kUpdateMessage, false);
    }
    // The request is turned into a reward and saved first, because HasReward on the next line
    // reads the record afresh.
    if (LoadRecord().rewardRequested) SaveHasReward();
    if (HasReward()) return ShowMessage(kRewardMessage, true);
    Panel().UpdateState(false, false);
    Panel().SwitchToNoNotificationsTitle();
}

bool InGameNotificationsCenter::HasReward() const {
    return LoadRecord().hasReward;
}

void InGameNotificationsCenter::GetReward() {
    // A second click finds either no reward or a sender still at work, so one reward is not paid
    // twice.
    if (!HasReward() || _currencyRewardSender->IsSending()) return;
    // The sender gets its configuration and animation points before it creates the items and sends
    // them off.
    _currencyRewardSender->SetConfig(_currencyRewardSenderConfig);
    _currencyRewardSender->SetAnimationPoints(*Panel().currencyRewardPoints);
    _currencyRewardSender->CreateItems(RewardValue);
    // The coins arrive in shares, each raised as its own pickup, so the center has to live until
    // the last one is delivered.
    _currencyRewardSender->SendCurrency(
        [this](int share) {
            _consumablesEventsChannel->Picked.Raise(
                {.Type = mechanics::ConsumableType::Coins, .Count = share, .Animate = true});
        },
        {});

    Panel().UpdateState(false, false);
    Panel().ShowRewardReceivedContainer();
    Panel().SwitchToNoNotificationsTitle();
    // The record is reset without waiting for the coins to land.
    ClearHasReward();
    HideNewMessageIndicator();
    Panel().HideVersionRow();
}

void InGameNotificationsCenter::RequestReward() {
    // The request is saved before the store page opens, as the game may go to the background or be
    // closed from then on.
    SaveRewardRequested();
    OpenApplicationUrl();
}

void InGameNotificationsCenter::OpenApplicationUrl() {
    engine::GetWorld().Use<engine::Web>().OpenAddress(ServiceAddresses::Get().storePage);
}

void InGameNotificationsCenter::ShowNewMessageIndicator() {
    Lobby().ShowNewMessageButton();
}

void InGameNotificationsCenter::HideNewMessageIndicator() {
    Lobby().HideNewMessageButton();
}

void InGameNotificationsCenter::SetupUpdateGameNotification(std::string_view text) {
    Panel().ShowVersionRow();
    Panel().SetMessageDescription(text);
}

void InGameNotificationsCenter::SaveRewardRequested() {
    // The record is saved whole, so the other flag is read back and carried over; leaving it out
    // would lose a reward already earned.
    SaveRecord({.rewardRequested = true, .hasReward = LoadRecord().hasReward});
}

void InGameNotificationsCenter::SaveHasReward() {
    SaveRecord({.rewardRequested = LoadRecord().rewardRequested, .hasReward = true});
}

void InGameNotificationsCenter::ClearRewardData() {
    SaveRecord({.rewardRequested = true, .hasReward = false});
}

void InGameNotificationsCenter::ClearHasReward() {
    // A default record replaces both flags, not just the reward. A request left standing would
    // make the next UpdateNotifications grant the reward again.
    SaveRecord({});
}

void InGameNotificationsCenter::ShowMessage(std::string_view description, bool canClaim) {
    ShowNewMessageIndicator();
    SetupUpdateGameNotification(description);
    NotificationsPanel& panel = Panel();
    panel.SwitchToNotificationsTitle();
    // The two states exclude each other: the reward message passes true and false, the update
    // message false and true. When there is nothing to show, UpdateNotifications passes false for
    // both.
    panel.UpdateState(canClaim, !canClaim);
    panel.SetGetSingleRewardCallback([this] { GetReward(); });
    // The callbacks are bound for either message, so GetReward checks the record itself instead of
    // relying on which button is visible.
    panel.SetGetRewardClickCallbacks([this] { RequestReward(); }, [this] { GetReward(); });
}

NotificationsPanel& InGameNotificationsCenter::Panel() const {
    return *Ref(_panelsHolder->GetConcretePanel<NotificationsPanel>());
}

ui::MenuPanel& InGameNotificationsCenter::Lobby() const {
    return *Ref(_panelsHolder->GetConcretePanel<ui::MenuPanel>());
}

}  // namespace keyhole::meta
