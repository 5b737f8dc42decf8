/*
 * Switches the notifications panel between its list and its details, and wires its buttons.
 * Initialize sets the navigation handlers, while the reward actions come from outside through the
 * callback setters. Button visibility depends on the flags given to UpdateState and ShowTitle.
 * Showing the panel brings back the list, whichever view was open before.
 */
#include "meta/notifications/notifications_panel.h"

namespace keyhole::meta {

void NotificationsPanel::Fields(engine::FieldVisitor& field) {
    Panel::Fields(field);
    field.Required("notificationsTitle", notificationsTitle);
    field.Required("noNotificationsTitle", noNotificationsTitle);
    field.Required("notificationButton", notificationButton);
    field.Required("notificationDescription", notificationDescription);
    field.Required("closeButton", closeButton);
    field.Required("backButton", backButton);
    field.Required("okCloseButton", okCloseButton);
    field.Required("claimAllButton", claimAllButton);
    field.Required("updateButton", updateButton);
    field.Required("getRewardButton", getRewardButton);
    field.Required("backgroundEventTrigger", backgroundEventTrigger);
    field.Required("rewardReceivedContainer", rewardReceivedContainer);
    field.Required("notificationsListContainer", notificationsListContainer);
    field.Required("notificationDetailsContainer", notificationDetailsContainer);
    field.Required("currencyRewardPoints", currencyRewardPoints);
}

void NotificationsPanel::Initialize() {
    Panel::Initialize();
    HideVersionRow();
    closeButton->SetClickHandler([this] { Hide(); });
    okCloseButton->SetClickHandler([this] { Hide(); });
    backButton->SetClickHandler([this] { BackToList(); });
    notificationButton->AddClickHandler([this] { OpenMessage(); });
    // A click on the background goes back one level: from the details to the list, and from the
    // list out of the panel.
    backgroundEventTrigger->SetClickHandler(
        [this] { notificationDetailsContainer->IsActiveSelf() ? BackToList() : Hide(); });
}

void NotificationsPanel::Show() {
    Panel::Show();
    BackToList();
}

// The plain close button takes the place of the claim button, so okCloseButton and getRewardButton
// are never both on after this call.
void NotificationsPanel::UpdateState(bool canClaim, bool canUpdate) {
    claimAllButton->SetActive(canClaim);
    getRewardButton->SetActive(canClaim);
    okCloseButton->SetActive(!canClaim);
    updateButton->SetActive(canUpdate);
}

void NotificationsPanel::ShowRewardReceivedContainer() {
    getRewardButton->SetActive(true);
    rewardReceivedContainer->SetActive(true);
}

// The first action goes to the update button and the second to the claim-all button. The button
// for a single reward has its own setter.
void NotificationsPanel::SetGetRewardClickCallbacks(Action requestReward, Action getReward) {
    updateButton->SetClickHandler(std::move(requestReward));
    claimAllButton->SetClickHandler(std::move(getReward));
}

void NotificationsPanel::ShowDetails(bool isShown) {
    // The start point has to follow the view, since each view has its own claim button:
    // getRewardButton in the details and claimAllButton in the list.
    currencyRewardPoints->startPoint = &(isShown ? getRewardButton : claimAllButton)->GetTransform();
    notificationsListContainer->SetActive(!isShown);
    notificationDetailsContainer->SetActive(isShown);
}

void NotificationsPanel::ShowTitle(bool hasNotifications) {
    notificationsTitle->SetActive(hasNotifications);
    noNotificationsTitle->SetActive(!hasNotifications);
    // UpdateState sets this button as well, so the later of the two calls decides whether it
    // shows.
    claimAllButton->SetActive(hasNotifications);
}

}  // namespace keyhole::meta
