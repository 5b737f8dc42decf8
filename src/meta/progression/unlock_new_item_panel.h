#pragma once

#include "meta/progression/unlock_item_view.h"
#include "ui/panels/panel.h"

namespace keyhole::engine {
class Animator;
class Label;
}  // namespace keyhole::engine
namespace keyhole::ui {
class AdsButton;
class Button;
}  // namespace keyhole::ui

namespace keyhole::meta {

/// Shows a victory's step toward a skin. Afterwards its bar moves aside and stays beside the victory's result.
class UnlockNewItemPanel : public ui::Panel {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Initialize() override;

    void Load(engine::Sprite fill, engine::Sprite itemBackground, float currentFillAmount);
    /// How far the victories have brought the skin; asking for more of them only while some are missing.
    void ShowProgress(int victories, int victoriesNeeded);
    void UpdateFillAnimated(core::FloatRange range) { unlockItemView->UpdateFillWithAnimation(range); }
    void SetButtonsClickCallbacks(std::function<void()> noThanksCallback, std::function<void()> claimCallback);

    /// Once the skin is reached, under its title. The way to decline follows a moment later.
    void ShowClamButton();
    void StopNoThanksTween() { _noThanksButtonTween.Kill(); }
    void ShowUnlockedText() { unlockedText->SetActive(true); }
    void HideBackground() { background->SetActive(false); }
    void HideButtons();

    void MoveByAnimation();
    void PlayHideAnimation();
    float CurrentAnimationDuration() const;

    Ref<engine::Animator> animator;
    Ref<ui::AdsButton> claimButton;
    Ref<ui::Button> noThanksButton;
    Ref<UnlockItemView> unlockItemView;
    Ref<engine::Object> unlockedText;
    Ref<engine::Object> progressionText;
    Ref<engine::Object> background;
    Ref<engine::Label> title;

private:
    Tween _noThanksButtonTween;
};

}  // namespace keyhole::meta
