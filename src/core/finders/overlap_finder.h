/*
 * Splits a query into a shape, which each subclass supplies through Overlap, and the shared step
 * from colliders to components. Find runs both; GetAllElements runs only the second, for colliders
 * that the caller already has. T must be named at the call, which also lets a lambda convert to
 * Filter.
 */
#pragma once

#include "core/finders/finder_shared_settings.h"

namespace keyhole::core {

/// A designer's overlap query that answers with game components.
class OverlapFinder {
public:
    template <class T>
    using Filter = std::function<bool(T&)>;

    virtual ~OverlapFinder() = default;
    virtual std::vector<engine::Collider*> Overlap(Vec3 position) const = 0;

    template <class T>
    std::vector<T*> Find(Vec3 position, const Filter<T>& filter = {}) const {
        return GetAllElements<T>(Overlap(position), filter);
    }

    template <class T>
    std::vector<T*> GetAllElements(const std::vector<engine::Collider*>& colliders,
                                   const Filter<T>& filter = {}) const {
        std::vector<T*> found = settings.PickAll<T>(colliders);
        // An empty std::function throws when called, so no filter means that all are kept. A
        // filter returns true for what stays.
        if (filter) std::erase_if(found, [&filter](T* component) { return !filter(*component); });
        return found;
    }

    // Used twice in a Find: by the subclass for the query and by GetAllElements for the pick.
    FinderSharedSettings settings;
};

class SphereOverlapFinder : public OverlapFinder {
public:
    void Fields(engine::FieldVisitor& field) {
        field("settings", settings);
        field("radius", radius);
    }

    std::vector<engine::Collider*> Overlap(Vec3 position) const override {
        return settings.Overlap(engine::Shape::Sphere(position, radius));
    }

    float radius = 1;
};

class BoxOverlapFinder : public OverlapFinder {
public:
    void Fields(engine::FieldVisitor& field) {
        field("settings", settings);
        field("halfExtents", halfExtents);
        field("rotation", rotation);
    }

    std::vector<engine::Collider*> Overlap(Vec3 position) const override {
        return settings.Overlap(engine::Shape::Box(position, halfExtents, rotation));
    }

    // Measured from the centre, so 0.5 gives a cube with sides of 1.
    Vec3 halfExtents{0.5f};
    // The real part comes first: no turn.
    Quat rotation{1, 0, 0, 0};
};

}  // namespace keyhole::core
