#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace keyhole::engine {

/// A name reduced to a number, for animator parameters and states and for material properties.
struct NameHash {
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name) : value(2166136261u) {
        for (const char letter : name) value = (value ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    bool operator==(const NameHash&) const = default;

    std::uint32_t value = 0;
};

}  // namespace keyhole::engine
