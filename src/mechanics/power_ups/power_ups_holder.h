#pragma once

#include <map>

#include "mechanics/power_ups/power_up.h"

namespace keyhole::mechanics {

/// Keeps the power-up templates, and the power-ups made in this round: at most one of each type.
class PowerUpsHolder : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("templates", templates); }
    void Initialize();
    void FillTemplates();

    /// None for a type without a template.
    Template<PowerUp> GetTemplate(PowerUpType type) const;
    /// Makes one where the player stands, who thus picks it at once. It replaces any earlier one of its type.
    void CreatePowerUp(const Template<PowerUp>& from, characters::Player& player);
    void ClearPowerUps();
    void LoadView(ui::PowerUpView* view);

    std::vector<Template<PowerUp>> templates;

private:
    Ref<ui::PowerUpView> _view;
    std::map<PowerUpType, Template<PowerUp>> _templates;
    std::map<PowerUpType, Ref<PowerUp>> _activePowerUps;
};

}  // namespace keyhole::mechanics
