#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/content/type_name.h"

/// The names of an enum class's values, which must count up from 0 without gaps.
namespace keyhole::engine {

namespace detail {

template <auto Value>
constexpr const char* ValueSignature() {
    return __PRETTY_FUNCTION__;
}

/// The compiler spells a value without a name as a cast.
template <class E, int Count = 0>
constexpr int CountValues() {
    if constexpr (LastNameIn(ValueSignature<static_cast<E>(Count)>()).find(')') != std::string_view::npos) {
        return Count;
    } else {
        return CountValues<E, Count + 1>();
    }
}

template <class E, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> NamesOf(std::integer_sequence<int, Values...>) {
    return {LastNameIn(ValueSignature<static_cast<E>(Values)>())...};
}

}  // namespace detail

template <class E>
inline constexpr int kEnumCount = detail::CountValues<E>();

template <class E>
inline constexpr auto kEnumNames = detail::NamesOf<E>(std::make_integer_sequence<int, kEnumCount<E>>());

template <class E>
constexpr bool IsNamed(E value) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) < kEnumCount<E>;
}

/// Empty for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
    return IsNamed(value) ? kEnumNames<E>[static_cast<int>(value)] : "";
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int value = 0; value < kEnumCount<E>; ++value) {
        if (kEnumNames<E>[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

template <class E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
    std::array<E, kEnumCount<E>> values{};
    for (int value = 0; value < kEnumCount<E>; ++value) values[value] = static_cast<E>(value);
    return values;
}

}  // namespace keyhole::engine
