#include "meta/cheats/cheats_panel.h"

#include "engine/platform/local_ad_source.h"
#include "engine/platform/preferences.h"
#include "flow/progress/chapters_levels_data_holder.h"
#include "flow/progress/chapters_navigation.h"
#include "flow/states/game_states_manager.h"
#include "flow/wallet/player_data_storage.h"
#include "mechanics/power_ups/power_ups_data_storage.h"
#include "meta/ads/advertising_service.h"
#include "meta/gifts/daily_rewards.h"
#include "meta/skins/shop_data_storage.h"
#include "ui/buttons/button.h"

namespace keyhole::meta {

namespace {

constexpr int kCoinsAdded = 1000;
constexpr int kKeysAdded = 1;
constexpr int kPowerUpsAdded = 5;

void ClearAllData() {
    auto& store = engine::GetWorld().Use<engine::Preferences>();
    store.EraseAll();
    store.Flush();
}

}  // namespace

void CheatsPanel::Fields(engine::FieldVisitor& field) {
    field.Required("showPanelButton", showPanelButton);
    field.Required("content", content);
    field.Required("allUIVisibilityCheckbox", allUIVisibilityCheckbox);
    field.Required("gameplayVisibilityCheckbox", gameplayVisibilityCheckbox);
    field.Required("fpsCounterCheckbox", fpsCounterCheckbox);
    field.Required("advertisingCheckbox", advertisingCheckbox);
    field.Required("allUICanvas", allUICanvas);
    field.Required("gameplayCanvas", gameplayCanvas);
    field.Required("unlockAllLevelsButton", unlockAllLevelsButton);
    field.Required("unlockAllSkinsButton", unlockAllSkinsButton);
    field.Required("addCoinsButton", addCoinsButton);
    field.Required("addKeysButton", addKeysButton);
    field.Required("addPowerUpsButton", addPowerUpsButton);
    field.Required("clearAllDataButton", clearAllDataButton);
    field.Required("showMediationDebuggerButton", showMediationDebuggerButton);
    field.Required("nextDayButton", nextDayButton);
    field.Required("closeButton", closeButton);
    field.Required("fpsCounter", fpsCounter);
    field.Required("adReportText", adReportText);
}

void CheatsPanel::Inject(engine::Injector& inject) {
    inject(_playerDataStorage, _shopDataStorage, _chaptersDataStorage, _powerUpsDataStorage, _chaptersNavigation,
           _gameStatesManager, _advertisingService, _dailyRewards);
}

void CheatsPanel::OnCreated() {
    _isActive = content->IsActiveSelf();
    BindButtons();
    BindCheckboxes();
    if (auto* source = engine::LocalAdSource::Find()) {
        source->DebuggerRequested.Add(this, [this](const std::string& report) { adReportText->text = report; });
    }
}

void CheatsPanel::OnFrame() {
    if (_isActive) Time::SetScale(0);
}

void CheatsPanel::BindButtons() {
    const auto add = [this](mechanics::ConsumableType type, int count) {
        return
            [this, type, count] { _playerDataStorage->AddConsumable({.Type = type, .Count = count, .Animate = true}); };
    };
    showPanelButton->SetClickHandler([this] { ShowContent(); });
    closeButton->SetClickHandler([this] { HideContent(); });
    addCoinsButton->SetClickHandler(add(mechanics::ConsumableType::Coins, kCoinsAdded));
    addKeysButton->SetClickHandler(add(mechanics::ConsumableType::Key, kKeysAdded));
    addPowerUpsButton->SetClickHandler([this] { _powerUpsDataStorage->AddAll(kPowerUpsAdded); });
    unlockAllLevelsButton->SetClickHandler([this] { UnlockAllLevels(); });
    unlockAllSkinsButton->SetClickHandler([this] { _shopDataStorage->UnlockAll(); });
    clearAllDataButton->SetClickHandler(ClearAllData);
    nextDayButton->SetClickHandler([this] { _dailyRewards->NextDay(); });
    showMediationDebuggerButton->SetClickHandler([] { engine::GetAdSource().ShowDebugger(); });
}

void CheatsPanel::BindCheckboxes() {
    fpsCounterCheckbox->SetIsOn(false);
    allUIVisibilityCheckbox->ValueChanged.Add(this, [this](bool isOn) { allUICanvas->alpha = isOn ? 1 : 0; });
    gameplayVisibilityCheckbox->ValueChanged.Add(this, &CheatsPanel::ToggleGameplayUIVisibility);
    fpsCounterCheckbox->ValueChanged.Add(this, [this](bool isOn) { fpsCounter->SetActive(isOn); });
    advertisingCheckbox->ValueChanged.Add(this, [this](bool isOn) { _advertisingService->ToggleAllAdsEnabled(isOn); });
}

void CheatsPanel::SetOpen(bool isOpen) {
    _isActive = isOpen;
    Time::SetScale(isOpen ? 0 : 1);
    content->SetActive(isOpen);
}

void CheatsPanel::UnlockAllLevels() {
    _chaptersDataStorage->UnlockAll();
    // Loading a chapter shows the lobby's panel, which must not land on top of a round.
    if (_gameStatesManager->IsIn(flow::GameStateName::Menu)) _chaptersNavigation->LoadCurrentChapter();
}

void CheatsPanel::ToggleGameplayUIVisibility(bool isActive) {
    for (const auto& group : gameplayCanvas) {
        group->SetEnabled(true);
        group->alpha = isActive ? 1 : 0;
    }
}

}  // namespace keyhole::meta
