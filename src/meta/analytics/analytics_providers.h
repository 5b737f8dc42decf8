#pragma once

#include "meta/analytics/analytics_event.h"

namespace keyhole::meta {

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Send(const AnalyticsEventSendData& data) = 0;
    virtual void SendNow(const AnalyticsEventSendData& data) = 0;
};

class EventsAnalyticsProvider : public IAnalyticsProvider {
public:
    void Send(const AnalyticsEventSendData& data) override;
    void SendNow(const AnalyticsEventSendData& data) override;
};

/// Drops what comes before its sink has been checked, and any event without a sound "value".
class RevenueAnalyticsProvider : public IAnalyticsProvider, public engine::Referable {
public:
    RevenueAnalyticsProvider();

    void Send(const AnalyticsEventSendData& data) override;
    void SendNow(const AnalyticsEventSendData& /*data*/) override {}

private:
    void HandleDependencyStatus(engine::DependencyStatus status);

    bool _isInitialized = false;
};

}  // namespace keyhole::meta
