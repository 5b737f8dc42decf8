/*
 * Makes a group of toggles act as one choice of arrow mode. The toggles sit in an array indexed by
 * the mode's value, and each reports to HandleToggle together with its mode. Switching one on sets
 * the others off and passes the mode to the indicator.
 */
#include "ui/developer/developer_console_panel.h"

#include "ui/arrows/closest_enemy_indicator.h"

namespace keyhole::ui {

void DeveloperConsolePanel::Fields(engine::FieldVisitor& field) {
    field.Required("noneToggle", ToggleOf(ArrowsDisplayMode::None));
    field.Required("singleToggle", ToggleOf(ArrowsDisplayMode::Single));
    field.Required("multipleToggle", ToggleOf(ArrowsDisplayMode::Multiple));
    field.Required("multipleVisibleToggle", ToggleOf(ArrowsDisplayMode::MultipleOnlyVisible));
    field.Required("multipleToggleCameraVisibleToggle", ToggleOf(ArrowsDisplayMode::MultipleOnlyCameraVisible));
    field.Required("closestEnemyIndicator", closestEnemyIndicator);
}

void DeveloperConsolePanel::OnCreated() {
    for (const ArrowsDisplayMode mode : engine::EnumValues<ArrowsDisplayMode>()) {
        // Cleared first, so that the handler added next is the only one at that point.
        ToggleOf(mode)->ValueChanged.Clear();
        ToggleOf(mode)->ValueChanged.Add(this, [this, mode](bool isOn) { HandleToggle(mode, isOn); });
    }
}

void DeveloperConsolePanel::HandleToggle(ArrowsDisplayMode mode, bool isOn) {
    Log::Info("{} {}", isOn, engine::EnumName(mode));
    // A report of false ends here, so one raised by the loop below could not change the mode.
    if (!isOn) return;
    for (const auto& toggle : _toggles) toggle->SetIsOn(toggle == ToggleOf(mode));
    closestEnemyIndicator->ChangeMode(mode);
}

}  // namespace keyhole::ui
