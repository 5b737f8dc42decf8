#pragma once

#include <span>
#include <vector>

namespace keyhole::core {

/// The numbers 0..count - 1, drawn without replacement. Every draw gives -1 when nothing is left to draw.
class RandomIndexesList {
public:
    explicit RandomIndexesList(int count = 0);

    int Count() const { return static_cast<int>(_indexes.size()); }
    int Value() { return GetByIndex(-1); }
    /// Takes the value at that position; without such a position, a random value that is not to be skipped.
    int GetByIndex(int index, std::span<const int> infoSkipSpawnPoints = {});
    void RemoveValue(int id);
    void RemoveValues(std::span<const int> indexes);

    static bool Contains(std::span<const int> indexes, int index);

private:
    std::vector<int> _indexes;
};

}  // namespace keyhole::core
