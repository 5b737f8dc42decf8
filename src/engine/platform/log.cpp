/*
 * Sends log lines to standard error, or to a sink put in its place. The level filter applies to
 * both, and the error count goes up wherever the line ends.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <utility>

namespace keyhole::engine {

namespace {

LogLevel lowestLevel = LogLevel::Info;
std::atomic<int> errorCount = 0;
Log::Sink redirected;

spdlog::logger& StandardError() {
    // Built at the first line that needs it.
    static spdlog::logger logger = [] {
        spdlog::logger made("keyhole", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %l: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    if (level < lowestLevel) return;
    if (redirected) return redirected(level, message);
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // The table is indexed by LogLevel, so both must keep the same order.
    StandardError().log(kLevels[static_cast<int>(level)], message);
}

void Log::SetFilter(LogLevel lowest) {
    lowestLevel = lowest;
}

int Log::ErrorCount() {
    return errorCount;
}

Log::Sink Log::Redirect(Sink sink) {
    // The caller can hand the old sink back to restore it.
    return std::exchange(redirected, std::move(sink));
}

}  // namespace keyhole::engine
