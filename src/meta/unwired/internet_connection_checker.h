#pragma once

#include "engine/engine.h"

namespace keyhole::meta {

struct InternetConnectionChecker {
    /// Probes the DNS server of the settings, and ends when that is done or 10 s have passed. It reports nothing.
    static Routine CheckConnection();
};

}  // namespace keyhole::meta
