#pragma once

#include "characters/units/unit_role.h"
#include "mechanics/power_ups/power_up.h"

namespace keyhole::ui {
class GameplaySelectPowerUpsView;
struct SetupPowerUpButtonModel;
}  // namespace keyhole::ui

namespace keyhole::mechanics {

class PowerUpsDataStorage;
class PowerUpsHolder;

/// Knows each side's three power-ups, and makes the models of their buttons.
class PowerUpsReward {
public:
    static constexpr int kSlots = 3;
    using Slots = std::array<Template<PowerUp>, kSlots>;
    using Models = std::vector<ui::SetupPowerUpButtonModel>;

    void Inject(engine::Injector& inject) { inject(_powerUpsDataStorage); }

    static Slots FilterByRole(const std::vector<Template<PowerUp>>& templates, characters::UnitRole role);

    /// For the offer before a round, in a random order.
    Models GetSetupPowerUpButtonModels(const std::vector<Template<PowerUp>>& templates, characters::UnitRole role,
                                       const std::function<void(PowerUpType)>& selectPowerUpCallback) const;
    /// For the buttons of a round. `nextStep` may be none.
    Models GetSetupPowerUpButtonModels(characters::Player& player, PowerUpsHolder& holder,
                                       ui::GameplaySelectPowerUpsView& view, const std::function<void()>& nextStep);

    /// Spends one, if the player has one.
    void Click(const Template<PowerUp>& from, characters::Player& player, PowerUpsHolder& holder,
               ui::GameplaySelectPowerUpsView& view, int index);

private:
    PowerUpsDataStorage* _powerUpsDataStorage = nullptr;
};

}  // namespace keyhole::mechanics
