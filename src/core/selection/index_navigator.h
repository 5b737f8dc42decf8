#pragma once

#include "engine/math/random.h"

namespace keyhole::core {

/// Steps through the positions of a collection. An empty one has only position 0.
struct IndexNavigator {
    static int GetLoop(int index, int count) { return count > 0 ? index % count : 0; }
    static int GetNextIndexLoop(int index, int count) { return GetLoop(index + 1, count); }
    static int GetNextIndexClamped(int index, int count) { return index + 1 < count ? index + 1 : index; }
    static void GetNextIndexClamped(int* index, int count) { *index = GetNextIndexClamped(*index, count); }
    static int GetPreviousIndexLoop(int index, int count) { return index > 0 ? index - 1 : std::max(count - 1, 0); }
    /// Past the end, a random position that is always the same for one index.
    static int GetRandom(int index, int count) {
        return index < count ? index : engine::RandomSource(index).Range(0, count);
    }
};

}  // namespace keyhole::core
