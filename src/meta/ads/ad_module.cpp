/*
 * Ties one ad format to the world's ad source. Notifications from the source set the click,
 * display and retry state, a failed load schedules the next one, and the report methods turn that
 * state into analytics events. Initialize subscribes first and only then asks for the first ad, so
 * no early answer is lost. Showing, answering the caller and loading the next ad after one closes
 * are left to the derived classes.
 */
#include "meta/ads/ad_module.h"

#include "meta/analytics/advertising_analytics_events_configurator.h"

namespace keyhole::meta {

namespace {

// Caps the exponent, not the delay: failures 1, 2 and 3 wait 2, 4 and 8, and from the sixth on the
// wait stays at 64.
constexpr float kMostRetryDoublings = 6;

}  // namespace

AdModule::AdModule(engine::AdFormat format, std::string adUnitId, core::AdsAnalyticsEvents& adsAnalyticsEvents)
    : _format(format), _adUnitId(std::move(adUnitId)), _adsAnalyticsEvents(adsAnalyticsEvents) {}

void AdModule::Initialize() {
    engine::AdNotifications& on = Notifications();
    on.Loaded.Add(this, [this] { _loadRetryAttempt = 0; });
    on.LoadFailed.Add(this, &AdModule::LoadWithDelay);
    on.Clicked.Add(this, [this] { _isClicked = true; });
    on.Displayed.Add(this, [this] { _isDisplayed = true; });
    on.RevenuePaid.Add(this, [this](const engine::AdInfo& ad) {
        // Cancel() sets this flag only while the ad has not been displayed, so revenue announced
        // for such an ad is not reported.
        if (_isCanceled) return;
        const std::string country = engine::GetAdSource().CountryCode();
        _adsAnalyticsEvents.AdRevenuePaid.Raise(AdvertisingAnalyticsEventsConfigurator::Revenue(ad, country));
    });
    Load();
}

AdType AdModule::Type() const {
    return _format == engine::AdFormat::Rewarded ? AdType::Rewarded : AdType::Interstitial;
}

bool AdModule::IsEnabled() const {
    return std::ranges::all_of(_isEnabledSources, [](const auto& vote) { return vote.second; });
}

float AdModule::LoadRetryDelay() const {
    return std::exp2(std::min(_loadRetryAttempt, kMostRetryDoublings));
}

void AdModule::Load() {
    engine::GetAdSource().Load(_format, _adUnitId);
}

void AdModule::Show() {
    // Cleared before the source is asked, so that nothing left over from the previous ad gets into
    // the reports on this one.
    _isClicked = false;
    _isDisplayed = false;
    _isCanceled = false;
    engine::GetAdSource().Show(_format);
}

void AdModule::LoadWithDelay() {
    // Counted before the delay is worked out, so the first failure waits 2 rather than 1; a
    // successful load sets the count back to zero.
    ++_loadRetryAttempt;
    tween::After(this, LoadRetryDelay(), [this] { Load(); }).SetRealTime(false).OutliveKillAll();
}

void AdModule::ReportAvailable(std::string_view placement, bool isAvailable) const {
    _adsAnalyticsEvents.VideoAdsAvailable.Raise(Describe(placement, isAvailable ? "success" : "not_available"));
}

void AdModule::ReportStarted(std::string_view placement) const {
    _adsAnalyticsEvents.VideoAdsStarted.Raise(Describe(placement, "start"));
}

void AdModule::ReportWatched(std::string_view placement) const {
    _adsAnalyticsEvents.VideoAdsWatched.Raise({Describe(placement, _isClicked ? "clicked" : "watched")});
}

void AdModule::ReportCanceled(std::string_view placement) const {
    _adsAnalyticsEvents.VideoAdsWatched.Raise({Describe(placement, "canceled")});
}

VideoAdsStartedData AdModule::Describe(std::string_view placement, std::string_view result) const {
    return {Type(), std::string(placement), std::string(result)};
}

}  // namespace keyhole::meta
