/*
 * Keeps a shrinking list of numbers and removes each value it hands out.
 */
#include "core/selection/random_indexes_list.h"

#include "core/extensions/collection_extensions.h"

namespace keyhole::core {

RandomIndexesList::RandomIndexesList(int count) {
    ListExtension::FillByIndexes(_indexes, count);
}

int RandomIndexesList::GetByIndex(int index, std::span<const int> infoSkipSpawnPoints) {
    // The skipped values are erased from a copy, so they stay available to later draws.
    std::vector<int> candidates = _indexes;
    std::erase_if(candidates, [&](int value) { return Contains(infoSkipSpawnPoints, value); });
    // The index is a position in what is left: with 0, 2 and 3 remaining, index 1 takes 2. A valid
    // position ignores the skip list.
    const int* chosen = index >= 0 && index < Count() ? &_indexes[index] : ListExtension::Random(candidates);
    // Copied out first, as the removal shifts the elements under the pointer.
    const int value = chosen ? *chosen : -1;
    RemoveValue(value);
    return value;
}

void RandomIndexesList::RemoveValue(int id) {
    std::erase(_indexes, id);
}

void RandomIndexesList::RemoveValues(std::span<const int> indexes) {
    for (const int id : indexes) RemoveValue(id);
}

bool RandomIndexesList::Contains(std::span<const int> indexes, int index) {
    return std::ranges::find(indexes, index) != indexes.end();
}

}  // namespace keyhole::core
