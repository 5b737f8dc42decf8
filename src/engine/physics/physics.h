#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace keyhole::engine {

/// Whether a query hits triggers. By default it does.
enum class TriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Questions to the running world's colliders, as they stand now. Directions need not be unit vectors, and a zero one
/// hits nothing. A cast does not hit what it starts in. Lists of hits come nearest first, and overlaps in the order in
/// which the colliders were enabled.
struct Physics {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    using Triggers = TriggerInteraction;

    static std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kUnlimited,
                                             LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::UseGlobal);
    /// Sweeps a Shape::Sphere, Shape::Box or Shape::Capsule.
    static std::optional<RaycastHit> Cast(const Shape& shape, Vec3 direction, float distance,
                                          LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::UseGlobal);
    static std::vector<RaycastHit> CastAll(const Shape& shape, Vec3 direction, float distance,
                                           LayerMask layers = LayerMask::All(),
                                           Triggers triggers = Triggers::UseGlobal);

    static std::vector<Collider*> Overlap(const Shape& shape, LayerMask layers = LayerMask::All(),
                                          Triggers triggers = Triggers::UseGlobal);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                Triggers triggers = Triggers::UseGlobal) {
        return Overlap(Shape::Sphere(center, radius), layers, triggers);
    }

    /// Puts the object, not its children, on a layer, also for its colliders that are enabled already.
    static void SetLayer(Object& object, int layer);
    /// The layers that this one meets, by settings/physics.
    static LayerMask LayersMeeting(int layer);
    static Vec3 Gravity();
};

}  // namespace keyhole::engine
