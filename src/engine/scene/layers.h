#pragma once

#include <cstdint>

#include "engine/content/fields.h"

namespace keyhole::engine {

/// The position of a name in settings/layers, which starts with "Default"; -1 when it is not there.
int LayerIndex(std::string_view name);

/// In content: a layer's name, a list of them, or `All`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer < 0 ? 0 : 1u << layer}; }
    static LayerMask Named(std::string_view name) { return Of(LayerIndex(name)); }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Node& node, Reader& reader);
};

/// The index of the layer that the node names.
int ReadLayer(const Node& node);

}  // namespace keyhole::engine
