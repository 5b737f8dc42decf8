/*
 * Turns physics casts into component lookups. A finder adds its own cast settings to the mask and
 * trigger setting of FinderSharedSettings, then passes what was hit to Pick or PickAll, which look
 * for a T where pickPlace says. A null result can mean no hit or a hit without a T; HasHit and
 * TryFind tell whether there was a hit.
 */
#pragma once

#include "core/finders/finder_shared_settings.h"

namespace keyhole::core {

/// Finds the component behind the first thing that a ray hits.
struct RaycastFinder : FinderSharedSettings {
    void Fields(engine::FieldVisitor& field) {
        // Fields is not virtual and this one hides the base's, so the shared settings are visited
        // only because of this call.
        FinderSharedSettings::Fields(field);
        field("distance", distance);
    }

    template <class T>
    T* Find(const engine::Ray& ray) const {
        // Only the first hit is looked at: if it has no T, the result is null even when a T lies
        // farther along the ray.
        return Pick<T>(Cast(ray));
    }
    template <class T>
    T* Find(Vec3 position, Vec3 direction) const {
        return Find<T>(engine::Ray{position, direction});
    }
    template <class T>
    T* Find(Vec3 position, const engine::Transform& target) const {
        // The offset is passed on as the direction at its full length; the reach is still
        // `distance`, not the gap to the target.
        return Find<T>(position, target.Position() - position);
    }
    /// Without a hit the point is zero.
    template <class T>
    T* Find(Vec3 position, Vec3 direction, Vec3& foundPoint) const {
        const auto hit = Cast({position, direction});
        // A hit without a T still sets the point, though the result is null.
        foundPoint = hit ? hit->point : Vec3(0);
        return Pick<T>(hit);
    }

    /// Looks straight down.
    template <class T>
    T* FindWithTag(Vec3 position, std::string_view tag) const {
        T* found = Find<T>(position, -engine::kUp);
        // The tag is read from the object that carries the T, which need not be the collider's
        // object when pickPlace looks elsewhere.
        return found && found->GetObject().tag == tag ? found : nullptr;
    }

    bool HasHit(Vec3 position, Vec3 direction) const { return Cast({position, direction}).has_value(); }

    float distance = 1;

private:
    std::optional<engine::RaycastHit> Cast(const engine::Ray& ray) const {
        return engine::Physics::Raycast(ray, distance, layerMask, triggerInteraction);
    }
};

/// The same with a swept sphere.
struct SphereCastFinder : FinderSharedSettings {
    void Fields(engine::FieldVisitor& field) {
        FinderSharedSettings::Fields(field);
        field("distance", distance);
        field("radius", radius);
    }

    template <class T>
    T* Find(Vec3 position, const engine::Transform& target) const {
        T* found = nullptr;
        // The returned bool is ignored because it is true for any hit; `found` is null unless a T
        // was picked.
        TryFind(position, target.Position() - position, found);
        return found;
    }

    /// Whether anything was hit, even something without a T.
    template <class T>
    bool TryFind(Vec3 position, Vec3 direction, T*& found) const {
        const auto hit = engine::Physics::Cast(engine::Shape::Sphere(position, radius), direction, distance, layerMask,
                                               triggerInteraction);
        found = Pick<T>(hit);
        return hit.has_value();
    }

    template <class T>
    std::vector<T*> FindAll(Vec3 position, Vec3 direction, float length) const {
        // The reach is the `length` argument here, and the `distance` field is not used.
        return PickAll<T>(engine::Physics::CastAll(engine::Shape::Sphere(position, radius), direction, length,
                                                   layerMask, triggerInteraction));
    }

    /// By the distance to each component's object.
    template <class T>
    std::vector<T*> FindAllSorted(Vec3 position, Vec3 direction, float length) const {
        std::vector<T*> found = FindAll<T>(position, direction, length);
        // Squared lengths sort like the lengths: objects 3 and 4 away compare as 9 and 16. The
        // object's position counts, not the hit point, so a large object touched early can come
        // late. Ties keep the cast's order.
        std::ranges::stable_sort(found, {}, [position](const T* each) {
            return engine::SquaredLength(each->GetTransform().Position() - position);
        });
        return found;
    }

    float distance = 1;
    float radius = 0.5f;
};

/// The same with a swept box.
struct BoxCastFinder : FinderSharedSettings {
    void Fields(engine::FieldVisitor& field) {
        FinderSharedSettings::Fields(field);
        field("distance", distance);
        field("halfExtents", halfExtents);
        field("rotation", rotation);
    }

    template <class T>
    T* Find(Vec3 position, Vec3 direction) const {
        return Pick<T>(engine::Physics::Cast(BoxAt(position), direction, distance, layerMask, triggerInteraction));
    }
    template <class T>
    std::vector<T*> FindAll(Vec3 position, Vec3 direction) const {
        return PickAll<T>(
            engine::Physics::CastAll(BoxAt(position), direction, distance, layerMask, triggerInteraction));
    }

    float distance = 1;
    Vec3 halfExtents{0.5f};
    Quat rotation{1, 0, 0, 0};

private:
    // The box takes its turn from `rotation` alone and is not aligned with the cast's direction.
    engine::Shape BoxAt(Vec3 position) const { return engine::Shape::Box(position, halfExtents, rotation); }
};

}  // namespace keyhole::core
