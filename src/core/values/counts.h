#pragma once

#include <algorithm>
#include <climits>

namespace keyhole::core {

/// A count plus a change, held between 0 and the largest integer.
constexpr int AddSaturated(int count, int change) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + change, 0, INT_MAX));
}

}  // namespace keyhole::core
