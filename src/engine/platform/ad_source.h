#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/scene/system.h"

namespace keyhole::engine {

enum class AdFormat { Interstitial, Rewarded };

/// What a shown ad has earned.
struct AdInfo {
    std::string unit;
    std::string network;
    double revenue = 0;  ///< US dollars.
};

/// What happens to the ads of one format. Nothing is raised from inside a request.
struct AdNotifications {
    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<> DisplayFailed;
    Event<> Clicked;
    Event<> RewardReceived;
    Event<> Hidden;
    Event<const AdInfo&> RevenuePaid;
};

struct AdSourceOptions {
    std::string key;
    bool ageRestrictedUser = false;
    bool creativeDebugger = false;
};

/// Where ads come from. An ad network would be linked by deriving from this and adding that to the world.
class AdSource : public System {
public:
    virtual void Initialize(const AdSourceOptions& options) = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
    /// Ends the running ad as its close button would.
    virtual void Close() = 0;
    virtual std::string CountryCode() const = 0;
    /// Presents the source's state to a developer.
    virtual void ShowDebugger() = 0;

    AdNotifications& Of(AdFormat format) { return format == AdFormat::Rewarded ? _rewarded : _interstitial; }

    Event<> Initialized;

private:
    AdNotifications _interstitial;
    AdNotifications _rewarded;
};

/// The world's ad source: the local one, unless another was added first.
AdSource& GetAdSource();

}  // namespace keyhole::engine
