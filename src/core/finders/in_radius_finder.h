/*
 * Answers sphere queries with components: the inherited Overlap gives the colliders, PickAll turns
 * them into components of type T, and the methods here filter or rank that list. The typed lookups
 * all go through FindAll, so a change there reaches each of them, while Has stops at the
 * colliders.
 */
#pragma once

#include "core/finders/finder_shared_settings.h"

namespace keyhole::core {

/// Finds components within its own radius of a position, or within a given one.
struct InRadiusFinder : FinderSharedSettings {
    void Fields(engine::FieldVisitor& field) {
        FinderSharedSettings::Fields(field);
        field("radius", radius);
    }

    template <class T>
    std::vector<T*> FindAll(Vec3 position, std::optional<float> findRadius = {}) const {
        return PickAll<T>(Overlap(engine::Shape::Sphere(position, findRadius.value_or(radius))));
    }

    template <class T>
    std::vector<T*> FindAllWithTag(Vec3 position, float findRadius, std::string_view tag) const {
        std::vector<T*> found = FindAll<T>(position, findRadius);
        // The tag is read from the object that holds the component, and must match in full, case
        // included.
        std::erase_if(found, [tag](const T* component) { return component->GetObject().tag != tag; });
        return found;
    }

    template <class T>
    T* FindFirst(Vec3 position, const T* exclude) const {
        return FindFirst<T>(position, radius, exclude);
    }
    template <class T>
    T* FindFirst(Vec3 position, float findRadius, const T* exclude) const {
        // First means first in the order of PickAll, not nearest.
        for (T* component : FindAll<T>(position, findRadius)) {
            if (component != exclude) return component;
        }
        return nullptr;
    }

    /// The first of equals.
    template <class T>
    T* FindNearest(Vec3 position, std::optional<float> findRadius = {}) const {
        const std::vector<T*> found = FindAll<T>(position, findRadius);
        // Squared lengths rank as the lengths do, without a root: 3 and 4 away compare as 9 and
        // 16.
        const auto distance = [position](const T* component) {
            return engine::SquaredLength(component->GetTransform().Position() - position);
        };
        // On an empty list min_element returns the end, which must not be dereferenced.
        return found.empty() ? nullptr : *std::ranges::min_element(found, {}, distance);
    }

    engine::Transform* FindNearestTransform(Vec3 position) const { return FindNearest<engine::Transform>(position); }
    std::vector<engine::Transform*> FindAllTransforms(Vec3 position) const {
        return FindAll<engine::Transform>(position);
    }
    // Any collider from Overlap is enough here, so this can be true where FindAll finds no
    // component of the wanted type.
    bool Has(Vec3 position) const { return !Overlap(engine::Shape::Sphere(position, radius)).empty(); }

    float radius = 1;
};

}  // namespace keyhole::core
