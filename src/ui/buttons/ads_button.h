#pragma once

#include "ui/buttons/button.h"

namespace keyhole::meta {
struct AdsEvents;
}

namespace keyhole::ui {

/// A button that is locked while there is no rewarded ad to show.
class AdsButton : public Button {
public:
    void Inject(engine::Injector& inject) override;

    /// Locks it until an ad is reported.
    void Initialize();
    void ChangeLockedState(bool isAvailable) { isAvailable ? Unlock() : Lock(); }

private:
    meta::AdsEvents* _adsEvents = nullptr;
};

}  // namespace keyhole::ui
