#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace keyhole::meta {

/// "Saturday, 26 December 2026", whatever the machine's locale.
std::string ToLongDate(std::chrono::local_days day);
std::optional<std::chrono::local_days> ParseLongDate(const std::string& text);

}  // namespace keyhole::meta
