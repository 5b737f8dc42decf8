/*
 * Declares a panel with two views, the message list and the details of a message, whose containers
 * are switched as opposites. The public methods come mostly in pairs, and the private ShowDetails
 * and ShowTitle turn two such pairs into one flag, so that both halves of a pair change together.
 */
#pragma once

#include "engine/widgets/widgets.h"
#include "ui/panels/panel.h"
#include "ui/rewards/currency_reward_points.h"

namespace keyhole::meta {

/// The lobby's list of messages, and the details of the one that is opened.
class NotificationsPanel : public ui::Panel {
public:
    using Action = std::function<void()>;

    void Fields(engine::FieldVisitor& field) override;
    void Initialize() override;
    void Show() override;

    void BackToList() { ShowDetails(false); }
    void OpenMessage() { ShowDetails(true); }
    void UpdateState(bool canClaim, bool canUpdate);
    void SwitchToNotificationsTitle() { ShowTitle(true); }
    void SwitchToNoNotificationsTitle() { ShowTitle(false); }
    void ShowRewardReceivedContainer();
    // Initialize hides this row, so it must be shown after that.
    void ShowVersionRow() { notificationButton->SetActive(true); }
    void HideVersionRow() { notificationButton->SetActive(false); }
    void SetMessageDescription(std::string_view text) { notificationDescription->text = text; }
    // Covers only the single reward button; the list's claim-all button gets its action from
    // SetGetRewardClickCallbacks.
    void SetGetSingleRewardCallback(Action action) { getRewardButton->SetClickHandler(std::move(action)); }
    void SetGetRewardClickCallbacks(Action requestReward, Action getReward);

    Ref<engine::Object> notificationsTitle;
    Ref<engine::Object> noNotificationsTitle;
    Ref<PlainButton> notificationButton;
    Ref<Label> notificationDescription;
    Ref<PlainButton> closeButton;
    Ref<PlainButton> backButton;
    Ref<PlainButton> okCloseButton;
    Ref<PlainButton> claimAllButton;
    Ref<PlainButton> updateButton;
    Ref<PlainButton> getRewardButton;
    Ref<engine::EventTrigger> backgroundEventTrigger;
    Ref<engine::Object> rewardReceivedContainer;
    Ref<engine::Object> notificationsListContainer;
    Ref<engine::Object> notificationDetailsContainer;
    // Its start point is a pointer into one of the claim buttons, and is set again at each switch
    // of view.
    Ref<ui::CurrencyRewardPoints> currencyRewardPoints;

private:
    void ShowDetails(bool isShown);
    void ShowTitle(bool hasNotifications);
};

}  // namespace keyhole::meta
