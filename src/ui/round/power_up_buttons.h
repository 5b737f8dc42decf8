#pragma once

#include "engine/engine.h"
#include "engine/widgets/sprite.h"

namespace keyhole::engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace keyhole::engine

namespace keyhole::ui {

class Button;

struct SetupPowerUpButtonModel {
    engine::Sprite Icon;
    std::string Name;
    std::string Description;
    int Count = 0;
    std::function<void()> ClickCallback;
};

/// Uses one of the player's power-ups. It is dimmed and takes no touch while they have none.
class SelectPowerUpButton : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Setup(engine::Sprite icon, int count, std::function<void()> clickCallback);
    void UpdateCount(int count);
    void UpdateLockState(int count) { SetLocked(count <= 0); }
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    /// Replaces the click action.
    void AddClickCallback(std::function<void()> callback);

    Ref<engine::Image> iconImage;
    Ref<engine::Label> countText;
    Ref<Button> button;
    Ref<engine::CanvasGroup> canvasGroup;

private:
    void SetLocked(bool locked);
};

/// Offers a power-up for an ad; its button is an AdsButton.
class PurchasePowerUpButton : public SelectPowerUpButton {
public:
    using SelectPowerUpButton::Setup;

    void Fields(engine::FieldVisitor& field) override;

    void Initialize();
    void Setup(const SetupPowerUpButtonModel& model);

    Ref<engine::Label> descriptionText;
};

}  // namespace keyhole::ui
