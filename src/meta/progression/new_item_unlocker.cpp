/*
 * Runs the unlock screen from Enter to the finished callback. After a delay it picks the category
 * from the player's role, loads the item in progress, fills the panel and animates the bar. A full
 * bar leads to the claim button and a partial one to an automatic exit. The ad reward's callbacks,
 * the refusal button and the timer all end in Exit.
 */
#include "meta/progression/new_item_unlocker.h"

#include "characters/player/player.h"
#include "flow/rewards/unlock_new_progression_item_reward.h"
#include "meta/progression/unlock_item_controller.h"
#include "meta/progression/unlock_new_item_panel.h"
#include "ui/panels/panels_holder.h"

namespace keyhole::meta {

namespace {

constexpr float kEnterDelay = 1;
constexpr float kClaimDelay = 0.75f;
constexpr float kExitDelay = 1.5f;

}  // namespace

void NewItemUnlocker::Initialize() {
    const auto exit = [this] { Exit(); };
    _adReward->LoadCallbacks(exit, exit);
    Panel().SetButtonsClickCallbacks(exit, [this] { _adReward->TryGetReward(); });
}

bool NewItemUnlocker::CanEnter(bool levelJustPassed) const {
    return _unlockItemController->HasItems(levelJustPassed);
}

void NewItemUnlocker::Enter() {
    _isEntered = true;
    tween::After(this, kEnterDelay, [this] {
        _unlockItemController->Setup(_player->role);
        Activate();
    });
}

void NewItemUnlocker::Exit() {
    // Several paths can call Exit, so the flag is cleared on the first call and later ones return
    // here until the next Enter.
    if (!std::exchange(_isEntered, false)) return;
    Panel().HideBackground();
    Panel().HideButtons();
    Panel().MoveByAnimation();
    if (_finishedCallback) _finishedCallback();
}

void NewItemUnlocker::Activate() {
    // Load comes first, because Presentation and UpdateFillData read the item it stores.
    _unlockItemController->Load(true);
    const UnlockItemPresentation item = _unlockItemController->Presentation();
    const core::FloatRange range = _unlockItemController->UpdateFillData();
    Panel().Load(item.fill, item.background, item.currentFillAmount);
    // Must follow the panel's Load, which turns the progress text on; this call turns it off again
    // for a full bar.
    Panel().ShowProgress(item.victories, item.victoriesNeeded);
    Panel().Unlock();
    _panelsHolder->SwitchPanels({ui::PanelName::UnlockNewItem});
    Panel().UpdateFillAnimated(range);
    // An exact comparison works here, because the last victory divides equal whole numbers, such
    // as 5 / 5.
    if (range.max == 1) {
        tween::After(this, kClaimDelay, [this] { Panel().ShowClamButton(); });
    } else {
        tween::After(this, kExitDelay, [this] { Exit(); });
    }
}

UnlockNewItemPanel& NewItemUnlocker::Panel() const {
    return *Ref(_panelsHolder->GetConcretePanel<UnlockNewItemPanel>());
}

}  // namespace keyhole::meta
