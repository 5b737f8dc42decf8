/*
 * Delivers events to the two analytics sinks. The events provider forwards straight away and can
 * flush. The revenue provider first asks its sink to check its dependencies and forwards only once
 * the answer is Available; what comes earlier is logged and dropped, not queued. It also checks
 * and converts the parameters before reporting them.
 */
#include "meta/analytics/analytics_providers.h"

#include <fmt/format.h>

#include "engine/content/text.h"
#include "engine/engine.h"
#include "meta/analytics/advertising_analytics_events_configurator.h"

namespace keyhole::meta {

namespace {

using Configurator = AdvertisingAnalyticsEventsConfigurator;

engine::RevenueSink& RevenueSink() {
    return engine::GetWorld().Use<engine::RevenueSink>();
}

// Goes through text so that a number and a numeric string are read alike. An entry that is
// unreadable, negative or not a number is passed over, and zero is accepted.
std::optional<double> RevenueOf(const engine::AnalyticsParameters& parameters) {
    for (const auto& [name, value] : parameters) {
        if (name != Configurator::kValueParameter) continue;
        const auto revenue = engine::ParseNumber<double>(engine::ToText(value));
        if (revenue && *revenue >= 0) return revenue;
    }
    return std::nullopt;
}

std::string ToLogText(const engine::AnalyticsParameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) {
        // The ad unit id must stay out of the log, so its value is replaced while its name
        // remains.
        const bool isSecret = name == Configurator::kAdUnitParameter;
        pairs.push_back(fmt::format("{}={}", name, isSecret ? "(hidden)" : engine::ToText(value)));
    }
    return fmt::format("{}", fmt::join(pairs, ", "));
}

}  // namespace

void EventsAnalyticsProvider::Send(const AnalyticsEventSendData& data) {
    engine::GetWorld().Use<engine::EventsSink>().Report(ToLower(data.Name), data.Parameters);
}

void EventsAnalyticsProvider::SendNow(const AnalyticsEventSendData& data) {
    Send(data);
    engine::GetWorld().Use<engine::EventsSink>().Flush();
}

RevenueAnalyticsProvider::RevenueAnalyticsProvider() {
    // The answer may come after this provider is gone; the reference is tested so that the handler
    // is not run on a destroyed object.
    RevenueSink().CheckDependencies([self = Ref(this)](engine::DependencyStatus status) {
        if (self) self->HandleDependencyStatus(status);
    });
}

void RevenueAnalyticsProvider::Send(const AnalyticsEventSendData& data) {
    // Logged ahead of the checks, so that dropped events can be seen too.
    Log::Info("{}: {} (initialised: {})", data.Name, ToLogText(data.Parameters), _isInitialized);
    if (!_isInitialized) return;
    const std::optional<double> revenue = RevenueOf(data.Parameters);
    if (!revenue) return Log::Warning("{} is dropped: its value is missing, unreadable or negative", data.Name);

    engine::AnalyticsParameters parameters = data.Parameters;
    for (auto& [name, value] : parameters) {
        // The amount goes out as a number and the rest as text: a value held as "0.02" is reported
        // as 0.02.
        value = name == Configurator::kValueParameter ? engine::AnalyticsValue(*revenue) : engine::ToText(value);
    }
    RevenueSink().Report(data.Name, parameters);
}

void RevenueAnalyticsProvider::HandleDependencyStatus(engine::DependencyStatus status) {
    // Any status but Available leaves the provider off, and Send then stops after its log line.
    _isInitialized = status == engine::DependencyStatus::Available;
    if (!_isInitialized) return Log::Error("The revenue sink stays off: {}", engine::EnumName(status));
    RevenueSink().Report(engine::RevenueSink::kLoginEvent, {});
    Log::Info("The revenue sink is initialised");
}

}  // namespace keyhole::meta
