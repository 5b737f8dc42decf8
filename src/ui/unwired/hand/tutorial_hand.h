/*
 * Gives callers a named method for each gesture of the tutorial hand. The methods that start a
 * gesture go through ActivateAnimation, which first stops the one it last started. Those that stop
 * a named gesture act on it directly, whether or not it is the current one. TutorialHandAnimator
 * stands apart and only passes states to an Animator.
 */
#pragma once

#include "engine/animation/animator.h"
#include "ui/unwired/hand/tutorial_hand_animations.h"

namespace keyhole::ui {

class TutorialHandAnimator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("animator", animator); }

    // Click stays set until Reset clears it, unlike Press and Release, which fire triggers.
    void Click() { animator->SetBool("Click", true); }
    void Reset() { animator->SetBool("Click", false); }
    void Press() { animator->SetTrigger("Press"); }
    void Release() { animator->SetTrigger("Release"); }

    Ref<engine::Animator> animator;
};

/// A hand on the screen that shows one gesture at a time.
class TutorialHand : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void ActivateLobbyTutorial() { ActivateAnimation(*lobbyDragAnimation); }
    void ActivateShopClick() { ActivateAnimation(*shopClickAnimation); }
    void ActivateShopBuyButtonClick() { ActivateAnimation(*shopBuyButtonClickAnimation); }
    void ActiveShopBackButton() { ActivateAnimation(*shopBackButtonClickAnimation); }
    void ActivateZoomButtonClick() { ActivateAnimation(*zoomButtonClickAnimation); }
    void DeactivateLobbyTutorial() { lobbyDragAnimation->Deactivate(); }
    void DeactivateShopClick() { shopClickAnimation->Deactivate(); }
    void DeactivateZoomButtonClick() { zoomButtonClickAnimation->Deactivate(); }
    void DeactivateCurrentAnimation();

    Ref<TutorialHandAnimator> animator;
    Ref<TutorialHandDragAnimation> lobbyDragAnimation;
    Ref<TutorialHandClickAnimation> shopClickAnimation;
    Ref<TutorialHandClickAnimation> shopBuyButtonClickAnimation;
    Ref<TutorialHandClickAnimation> shopBackButtonClickAnimation;
    Ref<TutorialHandWithButtonClickAnimation> zoomButtonClickAnimation;

private:
    // Stops the gesture left from before, so the hand comes back idle.
    void OnEnabled() override { DeactivateCurrentAnimation(); }
    void ActivateAnimation(core::IActivatable& animation);

    // Set by ActivateAnimation and not cleared on deactivation; empty until the first gesture.
    Ref<core::IActivatable> _currentAnimation;
};

}  // namespace keyhole::ui
