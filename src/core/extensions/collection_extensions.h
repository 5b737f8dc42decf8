#pragma once

#include <numeric>

#include "engine/engine.h"

namespace keyhole::core {

struct ArrayExtension {
    /// Points at a uniformly chosen element; none for an empty array.
    template <class Array>
    static auto* Random(Array& array) {
        return array.empty() ? nullptr : &array[engine::Random::Index(array.size())];
    }

    /// The same without the first element that equals `except`; none for fewer than two elements.
    template <class Array, class T>
    static auto* RandomExcept(Array& array, const T& except) {
        const auto count = std::ssize(array);
        const auto skipped = std::find(array.begin(), array.end(), except) - array.begin();
        const int drawn = count < 2 ? -1 : engine::Random::Index(skipped < count ? count - 1 : count);
        return drawn < 0 ? nullptr : &array[drawn < skipped ? drawn : drawn + 1];
    }

    /// From start to end - 1.
    static std::vector<int> CreateIntArrayFromRange(int start, int end) {
        std::vector<int> values(std::max(end - start, 0));
        std::iota(values.begin(), values.end(), start);
        return values;
    }

    /// Columns and rows.
    template <class T>
    static engine::Vec2i GetSize(const std::vector<std::vector<T>>& grid) {
        return {grid.empty() ? 0 : grid.front().size(), grid.size()};
    }
};

struct ListExtension {
    template <class List>
    static auto* Random(List& list) {
        return ArrayExtension::Random(list);
    }

    static void FillByIndexes(std::vector<int>& list, int count) {
        list = ArrayExtension::CreateIntArrayFromRange(0, count);
    }
};

}  // namespace keyhole::core
