/*
 * Binds one class each for sign-in, level progression, analytics, advertising and ads events.
 * Sign-in, analytics and advertising are each paired with an interface, so choosing another
 * implementation of one of them means changing its line here.
 */
#include "flow/composition/services_installer.h"

#include "meta/ads/ads_events.h"
#include "meta/ads/advertising_service.h"
#include "meta/ads/mediation_advertising_service.h"
#include "meta/analytics/analytics_event.h"
#include "meta/analytics/analytics_service.h"
#include "meta/analytics/level_progression_holder.h"
#include "meta/unwired/authentication_service.h"

namespace keyhole::flow {

void ServicesInstaller::InstallBindings(engine::Container& container) {
    container.Single<meta::GameServicesAuthenticationService, meta::IAuthenticationService>();
    container.Single<meta::LevelProgressionHolder>();
    container.Single<meta::AnalyticsService, meta::IAnalyticsService>();
    container.Single<meta::MediationAdvertisingService, meta::IAdvertisingService>();
    container.Single<meta::AdsEvents>();
}

}  // namespace keyhole::flow
