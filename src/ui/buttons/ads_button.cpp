/*
 * Starts a button locked, then lets each report of rewarded-ad availability lock or unlock it.
 */
#include "ui/buttons/ads_button.h"

#include "meta/ads/ads_events.h"

namespace keyhole::ui {

void AdsButton::Inject(engine::Injector& inject) {
    Button::Inject(inject);
    inject(_adsEvents);
}

void AdsButton::Initialize() {
    Lock();
    _adsEvents->RewardedAdAvailabilityChanged.Add(this, &AdsButton::ChangeLockedState);
}

}  // namespace keyhole::ui
