/*
 * Declares a panel whose controls are filled in by Fields and whose services come from Inject;
 * both have to be done before a control is used. The public methods are the actions behind the
 * buttons and checkboxes, and can also be called directly. Opening and closing both pass through
 * the private SetOpen, which keeps the flag, the time scale and the content in step.
 */
#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::flow {
class ChaptersLevelsDataHolder;
class ChaptersNavigation;
class GameStatesManager;
class PlayerDataStorage;
}  // namespace keyhole::flow
namespace keyhole::mechanics {
class PowerUpsDataStorage;
}
namespace keyhole::ui {
class Button;
}

namespace keyhole::meta {

class DailyRewards;
class IAdvertisingService;
class ShopDataStorage;

/// The developer's cheats. Game time stands still while it is open.
class CheatsPanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;
    void Inject(engine::Injector& inject) override;

    void ShowContent() { SetOpen(true); }
    void HideContent() { SetOpen(false); }

    void AddCurrency();
    void AddKeys();
    void AddPowerUps();
    void UnlockAllLevels();
    void UnlockAllSkins();
    void NextDay();
    /// The running services keep what they have loaded.
    static void ClearAllData();
    static void ShowMediationDebugger();

    // Hides by alpha alone, so the canvas object stays active.
    void ToggleAllUIVisibility(bool isActive) { allUICanvas->alpha = isActive ? 1 : 0; }
    void ToggleGameplayUIVisibility(bool isActive);
    // Switches the whole object, unlike the two canvas checkboxes, which change only alpha.
    void ToggleFpsCounter(bool isActive) { fpsCounter->SetActive(isActive); }
    void ToggleAds(bool isActive);

    Ref<PlainButton> showPanelButton;
    // The part that is shown and hidden. The button that opens the panel has to lie outside it, or
    // it would vanish along with the content.
    Ref<engine::Object> content;
    Ref<engine::Toggle> allUIVisibilityCheckbox;
    Ref<engine::Toggle> gameplayVisibilityCheckbox;
    Ref<engine::Toggle> fpsCounterCheckbox;
    Ref<engine::Toggle> advertisingCheckbox;
    Ref<CanvasGroup> allUICanvas;
    // Several groups that one checkbox shows and hides together.
    std::vector<Ref<CanvasGroup>> gameplayCanvas;
    Ref<ui::Button> unlockAllLevelsButton;
    Ref<ui::Button> unlockAllSkinsButton;
    Ref<ui::Button> addCoinsButton;
    Ref<ui::Button> addKeysButton;
    Ref<ui::Button> addPowerUpsButton;
    Ref<ui::Button> clearAllDataButton;
    Ref<ui::Button> showMediationDebuggerButton;
    Ref<ui::Button> nextDayButton;
    Ref<ui::Button> closeButton;
    Ref<engine::Object> fpsCounter;
    Ref<Label> adReportText;  ///< Where the local ad source's debugger writes.

private:
    void OnCreated() override;
    void OnFrame() override;

    void BindButtons();
    void BindCheckboxes();
    void SetOpen(bool isOpen);

    // This and the pointers below are not owned. They are null until Inject, and the button
    // handlers use them without a check.
    flow::PlayerDataStorage* _playerDataStorage = nullptr;
    ShopDataStorage* _shopDataStorage = nullptr;
    flow::ChaptersLevelsDataHolder* _chaptersDataStorage = nullptr;
    mechanics::PowerUpsDataStorage* _powerUpsDataStorage = nullptr;
    flow::ChaptersNavigation* _chaptersNavigation = nullptr;
    flow::GameStatesManager* _gameStatesManager = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    DailyRewards* _dailyRewards = nullptr;
    // Follows the content's active state; OnFrame reads it to decide whether to hold time at zero.
    bool _isActive = false;
};

}  // namespace keyhole::meta
