/*
 * Declares the installer that keeps the scene's user interface references between the reading of
 * the fields and the binding. It names the views by forward declaration alone, which keeps their
 * headers out of its users.
 */
#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::ui {
class CounterView;
class CurrencyRewardContainer;
class Panel;
class PanelsHolder;
class RepairFillView;
class SettingsView;
class StartGamePowerUpPanel;
class TransitionPanel;
}  // namespace keyhole::ui

namespace keyhole::flow {

// Belongs to this namespace, unlike the views above, so its reference needs no ui prefix.
class TutorialPanel;

/// The screens. The panels are bound as one list, and their holder starts them.
class UiInstaller : public engine::Installer {
public:
    void Fields(engine::FieldVisitor& field) override;
    void InstallBindings(engine::Container& container) override;

private:
    Ref<ui::CounterView> enemiesCounterView;
    Ref<ui::CurrencyRewardContainer> currencyRewardContainer;
    Ref<ui::SettingsView> settingsView;
    Ref<ui::RepairFillView> repairFillView;
    Ref<ui::TransitionPanel> transitionPanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<ui::StartGamePowerUpPanel> startGamePowerUpPanel;
    Ref<ui::PanelsHolder> panelsHolder;
    std::vector<Ref<ui::Panel>> panels;
};

}  // namespace keyhole::flow
