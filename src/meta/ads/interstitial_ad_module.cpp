/*
 * Shows an ad between levels if the cooldown, the level and the source allow it, and answers the
 * caller when the ad closes or fails to display. Both endings load the next ad, but only a closed
 * one restarts the cooldown.
 */
#include "meta/ads/interstitial_ad_module.h"

namespace keyhole::meta {

namespace {

constexpr std::string_view kPlacement = "level_finished";

}  // namespace

InterstitialAdModule::InterstitialAdModule(std::string adUnitId, InterstitialSettings settings,
                                           core::AdsAnalyticsEvents& analytics)
    : AdModule(engine::AdFormat::Interstitial, std::move(adUnitId), analytics), _settings(settings) {}

void InterstitialAdModule::Initialize() {
    Notifications().Hidden.Add(this, &InterstitialAdModule::HandleHidden);
    Notifications().DisplayFailed.Add(this, &InterstitialAdModule::HandleDisplayFailed);
    // Comes after the handlers are added, because the base starts the first load.
    AdModule::Initialize();
    ResetLastShowTime();
}

bool InterstitialAdModule::TryShow(int level, IAdvertisingService::CloseCallback closeCallback) {
    // Checked before availability is reported, so a refusal by cooldown or level leaves no event.
    // The cooldown test is strict: at 30, exactly 30 seconds is still too soon.
    if (!CanShowByTime() || !CanShowByLevel(level)) return false;
    ReportAvailable(kPlacement, IsAvailable());
    if (!IsAvailable()) return false;
    _closeCallback = std::move(closeCallback);
    ReportStarted(kPlacement);
    Show();
    return true;
}

void InterstitialAdModule::Answer() {
    // The member is emptied before the callback runs, so a second Answer finds nothing to call.
    if (const auto callback = std::exchange(_closeCallback, {})) engine::Guarded("An ad's caller", callback);
}

void InterstitialAdModule::HandleHidden() {
    // Restarted before the caller is answered, so that a callback asking for another ad meets the
    // new cooldown.
    ResetLastShowTime();
    Answer();
    IsCanceled() ? ReportCanceled(kPlacement) : ReportWatched(kPlacement);
    Load();
}

void InterstitialAdModule::HandleDisplayFailed() {
    Answer();
    Load();
}

}  // namespace keyhole::meta
