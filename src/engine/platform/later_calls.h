#pragma once

#include <deque>
#include <functional>

#include "engine/time/time.h"

namespace keyhole::engine {

/// The answers of an outside service, which never come in the frame of the question.
class LaterCalls {
public:
    void Post(std::function<void()> call) { _calls.emplace_back(Time::Frame(), std::move(call)); }

    /// Runs, in order, what earlier frames have posted.
    void RunDue() {
        while (!_calls.empty() && _calls.front().first < Time::Frame()) {
            const auto call = std::move(_calls.front().second);
            _calls.pop_front();
            call();
        }
    }

private:
    std::deque<std::pair<long, std::function<void()>>> _calls;
};

}  // namespace keyhole::engine
