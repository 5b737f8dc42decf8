#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace keyhole::engine {

/// None unless the whole text is one finite number that fits the type. A whole number may be given a base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number, base...);
    const bool isNumber = error == std::errc() && stop == text.end() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// The pieces between the separators, empty ones too.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

}  // namespace keyhole::engine
