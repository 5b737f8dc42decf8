#pragma once

#include <chrono>

namespace keyhole::engine {

/// The machine's time since it was made, for budgets and measurements; never for the game.
class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace keyhole::engine
