#pragma once

#include "engine/engine.h"
#include "engine/widgets/sprite.h"
#include "mechanics/power_ups/power_up_type.h"

namespace keyhole::characters {
class Player;
class Unit;
}  // namespace keyhole::characters

namespace keyhole::ui {
class PowerUpView;
}

namespace keyhole::mechanics {

/// A timed boost. The player's first touch applies it; it is reverted once, when its time is up or it is taken away.
class PowerUp : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Construct(ui::PowerUpView* view, bool usePickDuration);
    void SetDuration(int duration) { _duration = duration; }
    void HideAppearance();
    void ActivateView();
    void DeactivateView();

    engine::Sprite Icon() const { return icon; }
    /// From its pick until its time is up or it is taken away.
    bool IsInForce() const { return _isInForce; }

    PowerUpType type = PowerUpType::Speed;
    int pickDuration = 0;  ///< Seconds, when it is found in a level.
    int buyDuration = 0;   ///< Seconds, when it comes from the stored count.
    std::string name;
    std::string description;
    engine::Sprite icon;  ///< Of the countdown badge.
    engine::Sprite buttonIcon;
    Ref<engine::Object> pickEffect;
    Ref<engine::Object> appearance;
    Ref<engine::Object> mesh;

protected:
    virtual void Apply(characters::Unit& /*unit*/) {}
    /// The level may be gone by now.
    virtual void Revert(characters::Unit& /*unit*/) {}
    void OnDisabled() override { End(); }

private:
    void OnCreated() override;
    void OnTriggerEntered(engine::Collider& other) override;

    void ShowPickEffect(const characters::Player& player);
    Routine CountDown();
    void End();

    Ref<ui::PowerUpView> _view;
    Ref<characters::Unit> _unit;
    int _duration = 0;
    bool _isPicked = false;
    bool _isInForce = false;
};

}  // namespace keyhole::mechanics
