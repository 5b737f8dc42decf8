/*
 * Connects the cheat buttons and checkboxes to the storages and services that carry the cheats
 * out. OnCreated takes over the state the content has in the scene and binds the controls; after
 * that each click or toggle leads to one short method. Being open means three things at once, the
 * flag, the stopped time and the visible content, and SetOpen changes them together. OnFrame
 * relies on that flag to keep time stopped.
 */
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
    // The content may start out shown or hidden, so the flag is read from it rather than assumed.
    _isActive = content->IsActiveSelf();
    BindButtons();
    BindCheckboxes();
    // Without a local ad source there is no report to show, and the text keeps what it has.
    if (auto* source = engine::LocalAdSource::Find()) {
        source->DebuggerRequested.Add(this, [this](const std::string& report) { adReportText->text = report; });
    }
}

void CheatsPanel::OnFrame() {
    // Set again on each frame, so that a time scale set by other code does not last while the
    // panel is open.
    if (_isActive) Time::SetScale(0);
}

void CheatsPanel::BindButtons() {
    showPanelButton->SetClickHandler([this] { ShowContent(); });
    closeButton->SetClickHandler([this] { HideContent(); });
    addCoinsButton->SetClickHandler([this] { AddCurrency(); });
    addKeysButton->SetClickHandler([this] { AddKeys(); });
    addPowerUpsButton->SetClickHandler([this] { AddPowerUps(); });
    unlockAllLevelsButton->SetClickHandler([this] { UnlockAllLevels(); });
    unlockAllSkinsButton->SetClickHandler([this] { UnlockAllSkins(); });
    clearAllDataButton->SetClickHandler(ClearAllData);
    nextDayButton->SetClickHandler([this] { NextDay(); });
    showMediationDebuggerButton->SetClickHandler(ShowMediationDebugger);
}

void CheatsPanel::BindCheckboxes() {
    // Done before the handlers are added, so this first change does not reach ToggleFpsCounter.
    fpsCounterCheckbox->SetIsOn(false);
    allUIVisibilityCheckbox->ValueChanged.Add(this, &CheatsPanel::ToggleAllUIVisibility);
    gameplayVisibilityCheckbox->ValueChanged.Add(this, &CheatsPanel::ToggleGameplayUIVisibility);
    fpsCounterCheckbox->ValueChanged.Add(this, &CheatsPanel::ToggleFpsCounter);
    advertisingCheckbox->ValueChanged.Add(this, &CheatsPanel::ToggleAds);
}

void CheatsPanel::SetOpen(bool isOpen) {
    _isActive = isOpen;
    // Closing sets the scale to 1, whatever it was before the panel opened.
    Time::SetScale(isOpen ? 0 : 1);
    content->SetActive(isOpen);
}

void CheatsPanel::AddCurrency() {
    _playerDataStorage->AddConsumable(
        {.Type = mechanics::ConsumableType::Coins, .Count = kCoinsAdded, .Animate = true});
}

void CheatsPanel::AddKeys() {
    _playerDataStorage->AddConsumable({.Type = mechanics::ConsumableType::Key, .Count = kKeysAdded, .Animate = true});
}

void CheatsPanel::AddPowerUps() {
    _powerUpsDataStorage->AddAll(kPowerUpsAdded);
}

void CheatsPanel::UnlockAllLevels() {
    // Unlocking comes before the reload, so that the chapter is loaded with its levels already
    // open. In any state but the menu, only the unlocking happens.
    _chaptersDataStorage->UnlockAll();
    // Loading a chapter shows the lobby's panel, which must not land on top of a round.
    if (_gameStatesManager->IsIn(flow::GameStateName::Menu)) _chaptersNavigation->LoadCurrentChapter();
}

void CheatsPanel::UnlockAllSkins() {
    _shopDataStorage->UnlockAll();
}

void CheatsPanel::NextDay() {
    _dailyRewards->NextDay();
}

void CheatsPanel::ClearAllData() {
    auto& store = engine::GetWorld().Use<engine::Preferences>();
    store.EraseAll();
    // Flushed at once, so that the erasure does not have to wait for some later save.
    store.Flush();
}

void CheatsPanel::ShowMediationDebugger() {
    // With the local ad source, the report comes back through the listener added in OnCreated.
    engine::GetAdSource().ShowDebugger();
}

void CheatsPanel::ToggleAds(bool isActive) {
    _advertisingService->ToggleAllAdsEnabled(isActive);
}

void CheatsPanel::ToggleGameplayUIVisibility(bool isActive) {
    for (const auto& group : gameplayCanvas) {
        // Done for showing and hiding alike: the groups stay enabled, and only their alpha decides
        // whether they are seen.
        group->SetEnabled(true);
        group->alpha = isActive ? 1 : 0;
    }
}

}  // namespace keyhole::meta
