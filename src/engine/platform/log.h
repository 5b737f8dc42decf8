#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace keyhole::engine {

enum class LogLevel { Info, Warning, Error };

/// The log, on standard error.
struct Log {
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view message);
    /// Lines below this level are dropped.
    static void SetFilter(LogLevel lowest);
    static int ErrorCount();

    using Sink = std::function<void(LogLevel, std::string_view)>;
    /// Sends the lines there instead (none: back to standard error), and gives the sink that was in place.
    static Sink Redirect(Sink sink);
};

/// Runs a callback of the game; what it throws is logged, so that one faulty hook does not end the game.
template <class Call>
void Guarded(std::string_view what, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
    }
}

}  // namespace keyhole::engine
