#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// A list of integers that can be saved.
class IndicesList {
public:
    /// Without values it holds a single 0.
    IndicesList() = default;
    explicit IndicesList(std::vector<int> values) : _indices(values.empty() ? std::vector{0} : std::move(values)) {}

    void Fields(engine::FieldVisitor& field) { field("_indices", _indices); }

    int Count() const { return static_cast<int>(_indices.size()); }
    int operator[](int index) const { return _indices.at(index); }
    /// A position, not a value.
    int RandomIndex() const { return Random::Index(_indices.size()); }
    bool Contains(int value) const { return std::ranges::find(_indices, value) != _indices.end(); }
    void Add(int index) { _indices.push_back(index); }
    void RemoveAt(int index) {
        if (index >= 0 && index < Count()) _indices.erase(_indices.begin() + index);
    }

private:
    std::vector<int> _indices{0};
};

}  // namespace keyhole::core
