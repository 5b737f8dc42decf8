#pragma once

#include <limits>

#include "engine/engine.h"

namespace keyhole::core {

struct Navigation {
    /// Of a collection of pointers or Refs to components, the nearest for which `condition(item, ignore)` holds. The
    /// first of equals wins; none when there is no candidate.
    template <class Items, class Ignore, class Condition>
    static auto* GetNearest(const Items& items, const Ignore& ignore, Vec3 position, Condition condition) {
        decltype(&**items.begin()) nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const auto& item : items) {
            if (!item || !condition(&*item, ignore)) continue;
            const float distance = engine::SquaredLength(item->GetTransform().Position() - position);
            if (distance >= best) continue;
            best = distance;
            nearest = &*item;
        }
        return nearest;
    }

    template <class Items>
    static auto* GetNearest(const Items& items, Vec3 position) {
        return GetNearest(items, nullptr, position, [](const auto*, auto) { return true; });
    }

    template <class Items>
    static auto* GetNearest(const Items& items, const engine::Transform& item) {
        return GetNearest(items, item.Position());
    }

    /// `viewAngle` is in radians here, from the forward direction.
    static bool InView(const engine::Transform& current, const engine::Transform& target, float viewAngle);
    /// In degrees from the forward direction, whatever the target's height.
    static bool InViewAngle(const engine::Transform& current, const engine::Transform& target, float viewAngle);
};

}  // namespace keyhole::core
