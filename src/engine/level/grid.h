#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace keyhole::engine {

/// North (+z), east, south and west: the directions of the yaws 0, 90, 180 and 270.
inline const std::array<Vec2i, 4> kSides{Vec2i{0, 1}, Vec2i{1, 0}, Vec2i{0, -1}, Vec2i{-1, 0}};

/// A point or direction of the floor, from x and z.
inline Vec3 OnFloor(Vec2 point) {
    return {point.x, 0, point.y};
}
inline Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

/// Visits a rectangle of cells row by row.
template <class Visit>
void ForEachCell(Vec2i corner, Vec2i size, Visit visit) {
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) visit(corner + Vec2i{x, z});
    }
}

/// A rectangle of values. Reading outside it gives the nearest one.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Vec2i size, const T& value = {}) : _size(size), _values(size.x * size.y, value) {}

    Vec2i Size() const { return _size; }
    bool Holds(Vec2i at) const { return at.x >= 0 && at.y >= 0 && at.x < _size.x && at.y < _size.y; }
    T& operator[](Vec2i at) { return _values[Index(at)]; }
    const T& operator[](Vec2i at) const { return _values[Index(at)]; }

    /// Between the values, each of which lies in the middle of its cell.
    T Blend(Vec2 at) const {
        const Vec2 low = glm::floor(at - 0.5f);
        const Vec2 t = at - 0.5f - low;
        const auto row = [&](int z) { return glm::mix((*this)[Vec2i(low.x, z)], (*this)[Vec2i(low.x + 1, z)], t.x); };
        return glm::mix(row(static_cast<int>(low.y)), row(static_cast<int>(low.y) + 1), t.y);
    }

private:
    int Index(Vec2i at) const { return std::clamp(at.x, 0, _size.x - 1) + std::clamp(at.y, 0, _size.y - 1) * _size.x; }

    Vec2i _size{0};
    std::vector<T> _values;
};

}  // namespace keyhole::engine
