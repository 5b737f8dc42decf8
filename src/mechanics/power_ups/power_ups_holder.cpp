/*
 * Indexes the templates by type and keeps the live power-ups in a second map, so that making
 * another of a type can replace the earlier one. LoadView must come before CreatePowerUp for the
 * countdown to have a badge.
 */
#include "mechanics/power_ups/power_ups_holder.h"

#include "characters/player/player.h"
#include "ui/round/power_up_view.h"

namespace keyhole::mechanics {

void PowerUpsHolder::Initialize() {
    _activePowerUps.clear();
    FillTemplates();
}

void PowerUpsHolder::FillTemplates() {
    _templates.clear();
    // If two templates share a type, the later one is kept.
    for (const Template<PowerUp>& from : templates) _templates[from->type] = from;
}

Template<PowerUp> PowerUpsHolder::GetTemplate(PowerUpType type) const {
    const auto found = _templates.find(type);
    return found == _templates.end() ? Template<PowerUp>() : found->second;
}

void PowerUpsHolder::CreatePowerUp(const Template<PowerUp>& from, characters::Player& player) {
    if (!from) return;
    Ref<PowerUp>& active = _activePowerUps[from->type];
    if (active) active->GetObject().Destroy();
    active = from.Instantiate(player.Position(), player.Rotation(), &GetTransform());
    // False picks buyDuration. It has to be set before the player's touch starts the countdown.
    active->Construct(_view, false);
    active->HideAppearance();
}

void PowerUpsHolder::ClearPowerUps() {
    // The map is emptied before anything is destroyed, so code run by a destruction finds no old
    // entries.
    for (const auto& [type, active] : std::exchange(_activePowerUps, {})) {
        if (active) active->GetObject().Destroy();
    }
}

void PowerUpsHolder::LoadView(ui::PowerUpView* view) {
    _view = view;
}

}  // namespace keyhole::mechanics
