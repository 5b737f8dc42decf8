/*
 * Builds the buttons from which a power-up is chosen, three for each role. One overload shuffles
 * them and merely reports the chosen type; the other keeps a fixed order, shows the owned counts
 * and spends one on a click, creating the power-up at the player. Both go through FilterByRole and
 * follow every slot unchecked, so the templates must cover all three types of the role.
 */
#include "mechanics/power_ups/power_ups_reward.h"

#include "characters/player/player.h"
#include "core/selection/random_indexes_list.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "mechanics/power_ups/power_ups_holder.h"
#include "ui/round/gameplay_select_power_ups_view.h"

namespace keyhole::mechanics {

namespace {

// The order here is the order of the slots: Speed is slot 1 for a victim, as RangeAttack is for a
// hunter.
constexpr std::array kVictimPowerUps{PowerUpType::AstralStep, PowerUpType::Speed, PowerUpType::Invisibility};
constexpr std::array kHunterPowerUps{PowerUpType::XRay, PowerUpType::RangeAttack, PowerUpType::Freezing};

ui::SetupPowerUpButtonModel MakeModel(const PowerUp& powerUp, int count, std::function<void()> click) {
    return {powerUp.buttonIcon, powerUp.name, powerUp.description, count, std::move(click)};
}

}  // namespace

PowerUpsReward::Slots PowerUpsReward::FilterByRole(const std::vector<Template<PowerUp>>& templates,
                                                   characters::UnitRole role) {
    const auto& types = role == characters::UnitRole::Hunter ? kHunterPowerUps : kVictimPowerUps;
    Slots slots;
    for (const Template<PowerUp>& from : templates) {
        const auto found = std::ranges::find(types, from->type);
        // The slot comes from the role's list, so the order of the templates does not matter.
        // Types of the other role are skipped, and a later template of the same type replaces an
        // earlier one.
        if (found != types.end()) slots[found - types.begin()] = from;
    }
    return slots;
}

PowerUpsReward::Models PowerUpsReward::GetSetupPowerUpButtonModels(
    const std::vector<Template<PowerUp>>& templates, characters::UnitRole role,
    const std::function<void(PowerUpType)>& selectPowerUpCallback) const {
    const Slots slots = FilterByRole(templates, role);
    Models models;
    // Each pass draws one index until none is left, so every slot appears once, in random order.
    for (core::RandomIndexesList undrawn(kSlots); undrawn.Count() > 0;) {
        const PowerUp& powerUp = *slots[undrawn.Value()];
        // bind_front stores copies of the callback and the type, so the button does not depend on
        // this loop's variables.
        models.push_back(MakeModel(powerUp, 0, std::bind_front(selectPowerUpCallback, powerUp.type)));
    }
    return models;
}

PowerUpsReward::Models PowerUpsReward::GetSetupPowerUpButtonModels(characters::Player& player, PowerUpsHolder& holder,
                                                                   ui::GameplaySelectPowerUpsView& view,
                                                                   const std::function<void()>& nextStep) {
    const Slots slots = FilterByRole(holder.templates, player.role);
    Models models;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Template<PowerUp>& from = slots[slot];
        // The template and nextStep are copied, since slots ends with this call. The player,
        // holder, view and this object are only referred to and must outlive the buttons.
        const auto click = [this, from, &player, &holder, &view, slot, nextStep] {
            Click(from, player, holder, view, slot);
            // Runs even when Click spent nothing, for instance at a count of zero.
            if (nextStep) nextStep();
        };
        models.push_back(MakeModel(*from, _powerUpsDataStorage->GetCount(from->type), click));
    }
    return models;
}

void PowerUpsReward::Click(const Template<PowerUp>& from, characters::Player& player, PowerUpsHolder& holder,
                           ui::GameplaySelectPowerUpsView& view, int index) {
    // A player who is flying through a portal could not pick it up.
    if (!player.GetObject().IsActive() || !_powerUpsDataStorage->TryUsePowerUp(from->type)) return;
    // One has already been deducted and saved by now, so the button update below shows the
    // remainder: 3 becomes 2.
    holder.CreatePowerUp(from, player);
    view.UpdateButton(index, _powerUpsDataStorage->GetCount(from->type));
}

}  // namespace keyhole::mechanics
