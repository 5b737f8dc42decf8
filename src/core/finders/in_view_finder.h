/*
 * Narrows a sphere query to a cone. FindInCone takes what lies within the radius and drops what
 * Admits refuses by its angle to the forward direction; FindAll returns that list, and
 * FindWithClosestAngle picks the smallest angle from it. The angle is measured to the position of
 * the component's transform, not to the collider that was hit.
 */
#pragma once

#include "core/finders/finder_shared_settings.h"

namespace keyhole::core {

/// Finds components in a cone of view.
struct InViewFinder : FinderSharedSettings {
    void Fields(engine::FieldVisitor& field) {
        FinderSharedSettings::Fields(field);
        field("radius", radius);
        field("angle", angle);
    }

    // Tests the angle alone; the radius plays no part, so a target at any distance can pass.
    bool IsInView(const engine::Transform& target, const engine::Transform& finder) const {
        return Admits(GetAngle(target, finder));
    }

    static float GetAngle(const engine::Transform& target, const engine::Transform& finder) {
        return GetAngle(target, finder.Position(), finder.Forward());
    }
    static float GetAngle(const engine::Transform& target, Vec3 position, Vec3 forward) {
        // The cosine equals the dot product only for unit vectors: the offset is normalized here,
        // and forward must come in with length 1.
        const float cosine = glm::dot(forward, engine::Normalized(target.Position() - position));
        // Rounding can push the dot product slightly past 1, where acos would return NaN.
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * engine::kRadToDeg;
    }

    template <class T>
    std::vector<T*> FindAll(const engine::Transform& finder) const {
        return FindInCone<T>(finder.Position(), finder.Forward());
    }

    /// The first of equals.
    template <class T>
    T* FindWithClosestAngle(Vec3 position, Vec3 forward) const {
        const std::vector<T*> found = FindInCone<T>(position, forward);
        const auto angleOf = [&](const T* component) { return GetAngle(component->GetTransform(), position, forward); };
        return found.empty() ? nullptr : *std::ranges::min_element(found, {}, angleOf);
    }
    template <class T>
    T* FindWithClosestAngle(const engine::Transform& finder) const {
        return FindWithClosestAngle<T>(finder.Position(), finder.Forward());
    }

    float radius = 1;
    float angle = 90;  ///< From edge to edge.

private:
    /// What lies exactly on the edge is in view, however the angle rounds.
    bool Admits(float degrees) const { return degrees <= angle / 2 + 1e-4f; }

    template <class T>
    std::vector<T*> FindInCone(Vec3 position, Vec3 forward) const {
        std::vector<T*> found = PickAll<T>(Overlap(engine::Shape::Sphere(position, radius)));
        std::erase_if(
            found, [&](const T* component) { return !Admits(GetAngle(component->GetTransform(), position, forward)); });
        return found;
    }
};

struct ViewUtility {
    /// The direction, flattened and turned about the vertical.
    static Vec3 GetRotation(Vec3 forward, float angle) {
        return engine::AngleAxis(angle, engine::kUp) * engine::Flat(forward);
    }
};

}  // namespace keyhole::core
