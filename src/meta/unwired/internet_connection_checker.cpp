/*
 * Starts one probe and then yields frame by frame until it is done or the limit has passed; the
 * outcome is dropped, so callers learn only that the wait ended.
 */
#include "meta/unwired/internet_connection_checker.h"

#include "engine/platform/web.h"
#include "meta/unwired/service_addresses.h"

namespace keyhole::meta {

namespace {

constexpr float kTimeout = 10;

}  // namespace

Routine InternetConnectionChecker::CheckConnection() {
    const float startTime = Time::Now();
    const auto ping = engine::GetWorld().Use<engine::Web>().Probe(ServiceAddresses::Get().dnsServer, kTimeout);
    while (!ping->isDone && Time::Now() - startTime <= kTimeout) co_await NextFrame();
}

}  // namespace keyhole::meta
