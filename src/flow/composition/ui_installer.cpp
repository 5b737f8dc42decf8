/*
 * Takes the scene's screens and views by name and hands them to the container. Fields has to run
 * first, because InstallBindings passes on whatever the references hold at that moment. A new view
 * needs a line in both methods.
 */
#include "flow/composition/ui_installer.h"

#include "flow/tutorial/tutorial_panel.h"
#include "ui/panels/panel.h"
#include "ui/panels/panels_holder.h"
#include "ui/panels/start_game_power_up_panel.h"
#include "ui/rewards/currency_reward_points.h"
#include "ui/round/counter_view.h"
#include "ui/round/repair_fill_view.h"
#include "ui/settings/settings_view.h"
#include "ui/unwired/small_panels.h"

namespace keyhole::flow {

void UiInstaller::Fields(engine::FieldVisitor& field) {
    field.Required("enemiesCounterView", enemiesCounterView);
    field.Required("currencyRewardContainer", currencyRewardContainer);
    field.Required("settingsView", settingsView);
    field.Required("repairFillView", repairFillView);
    field.Required("transitionPanel", transitionPanel);
    field.Required("tutorialPanel", tutorialPanel);
    field.Required("startGamePowerUpPanel", startGamePowerUpPanel);
    field.Required("panelsHolder", panelsHolder);
    field.Required("panels", panels);
}

void UiInstaller::InstallBindings(engine::Container& container) {
    container.Instance(settingsView.Get());
    container.Instance(enemiesCounterView.Get());
    container.Instance(transitionPanel.Get());
    container.Instance(tutorialPanel.Get());
    container.Instance(currencyRewardContainer.Get());
    container.FromInstance(startGamePowerUpPanel.Get());
    // Binds the address of the vector itself, not a copy. The installer must stay alive and in
    // place for as long as anything uses the list.
    container.Instance(&panels);
    container.FromInstance(panelsHolder.Get());
    container.FromInstance(repairFillView.Get());
}

}  // namespace keyhole::flow
