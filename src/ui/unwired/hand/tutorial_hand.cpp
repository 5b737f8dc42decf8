/*
 * Runs the hand's gestures one at a time: ActivateAnimation stops the one it last started,
 * remembers the new one, then starts it.
 */
#include "ui/unwired/hand/tutorial_hand.h"

namespace keyhole::ui {

void TutorialHand::Fields(engine::FieldVisitor& field) {
    field("animator", animator);
    field("lobbyDragAnimation", lobbyDragAnimation);
    field("shopClickAnimation", shopClickAnimation);
    field("shopBuyButtonClickAnimation", shopBuyButtonClickAnimation);
    field("shopBackButtonClickAnimation", shopBackButtonClickAnimation);
    field("zoomButtonClickAnimation", zoomButtonClickAnimation);
}

void TutorialHand::DeactivateCurrentAnimation() {
    // The reference is kept, so the same animation may be deactivated more than once.
    if (_currentAnimation) _currentAnimation->Deactivate();
}

void TutorialHand::ActivateAnimation(core::IActivatable& animation) {
    DeactivateCurrentAnimation();
    _currentAnimation = &animation;
    animation.Activate();
}

}  // namespace keyhole::ui
