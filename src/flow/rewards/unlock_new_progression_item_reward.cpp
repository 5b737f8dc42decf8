/*
 * Closes the panel to input when the video starts; once the ad pays, the skin is unlocked before
 * the panel says so.
 */
#include "flow/rewards/unlock_new_progression_item_reward.h"

#include "meta/progression/unlock_item_controller.h"
#include "meta/progression/unlock_new_item_panel.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::flow {

void UnlockNewProgressionItemReward::Inject(engine::Injector& inject) {
    inject(AdvertisingService, _unlockItemController, _panels);
}

void UnlockNewProgressionItemReward::StartShowVideoAction() {
    // Looked up again in GetReward, so this class holds no panel while the ad runs.
    const Ref panel = _panels->GetConcretePanel<meta::UnlockNewItemPanel>();
    panel->Lock();
    panel->StopNoThanksTween();
    panel->HideButtons();
}

void UnlockNewProgressionItemReward::GetReward() {
    _unlockItemController->UnlockSkin();
    Ref(_panels->GetConcretePanel<meta::UnlockNewItemPanel>())->ShowUnlockedText();
    PositiveCallback();
}

}  // namespace keyhole::flow
