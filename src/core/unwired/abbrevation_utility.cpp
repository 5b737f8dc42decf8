/*
 * Shortens a number by the largest threshold that its magnitude reaches.
 */
#include "core/unwired/abbrevation_utility.h"

#include <fmt/format.h>

#include <cmath>

namespace keyhole::core {

std::string AbbrevationUtility::AbbreviateNumber(double number) {
    // Largest first, because the first match returns: 2500000 gives "2.5M" and not "2500.0K".
    constexpr std::pair<double, char> kAbbrevations[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [threshold, suffix] : kAbbrevations) {
        if (std::abs(number) >= threshold) return fmt::format("{:.1f}{}", number / threshold, suffix);
    }
    return fmt::format("{}", number);
}

}  // namespace keyhole::core
