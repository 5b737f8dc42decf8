#pragma once

#include "engine/engine.h"

namespace keyhole::meta {
class IAdvertisingService;
}

namespace keyhole::flow {

/// An offer of something for watching an ad.
class AdReward : public engine::Referable {
public:
    virtual void Inject(engine::Injector& inject) { inject(AdvertisingService); }

    /// They run after the reward, and after an ad that did not pay.
    void LoadCallbacks(std::function<void()> positive, std::function<void()> negative);
    /// The offer's click. Nothing happens when the service declines.
    void TryGetReward();
    virtual std::string_view Placement() const = 0;

protected:
    virtual void StartShowVideoAction() = 0;
    virtual void GetReward() = 0;
    virtual void SkipReward() { NegativeCallback(); }

    meta::IAdvertisingService* AdvertisingService = nullptr;
    std::function<void()> PositiveCallback = [] {};
    std::function<void()> NegativeCallback = [] {};

private:
    void RewardResultHandler(bool isSucceed) { isSucceed ? GetReward() : SkipReward(); }
};

}  // namespace keyhole::flow
